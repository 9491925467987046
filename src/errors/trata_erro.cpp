#include "errors/trata_erro.h"

#include <QDebug>
#include <QStringList>
#include <optional>
#include <vector>

#include "errors/ascii_upper.h"
#include "errors/error_boxes.h"
#include "errors/exception_handler.h"
#include "errors/locked_database_check.h"

namespace albor {

namespace {

const QString kLockedDatabase = QStringLiteral("OPERAçãO NãO PERMITIDA, BANCO DE DADOS BLOQUEADO!");
const QString kCatastrophicFailure = QStringLiteral("FALHA CATASTRóFICA");

// A line feed and the text from `word` up to and including the next double quote (to the
// end when none follows): the name of the constraint or check that refused the row.
QString excerpt(const QString& texto, const QString& upper, const QString& word) {
    const qsizetype from = upper.indexOf(word);
    const qsizetype quote = texto.indexOf(u'"', from);
    return u'\n' + (quote < 0 ? texto.mid(from) : texto.mid(from, quote - from + 1));
}

void endAfterDeadlock(const QString& texto, const ErrorReportServices& services) {
    services.processPendingEvents();
    services.messages.show(error_boxes::warning(
        QStringLiteral("Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! Se "
                       "persistir o problema entre em contato com seu representante ou suporte "
                       "técnico, informando o problema abaixo.\r\rDescrição do problema: \r") +
        texto));
    services.endProgram();
}

// The explanation of every kind of refusal the text names, rule by rule in this order.
QStringList refusalTexts(const QString& texto, const QString& upper) {
    QStringList texts;
    if (upper.contains(QStringLiteral("VALOR_MENOR_ANULADO"))) {
        texts << QStringLiteral(
                     "Atenção!!! \r\rErro de checagem! Com essa alteração o valor "
                     "poderá ficar negativo devido já existir uma anulação! \rA "
                     "Operação será cancelada.\r\r Checagem:") +
                     excerpt(texto, upper, QStringLiteral("VALOR_MENOR_ANULADO"));
    }
    if (upper.contains(QStringLiteral("FK_"))) {
        texts << QStringLiteral(
                     "Atenção!!! \r\rExistem Registros que dependem do Registro que "
                     "você está tentando alterar ou excluir...\rA Operação será "
                     "cancelada.\r\r Erro de chave estrangeira:") +
                     excerpt(texto, upper, QStringLiteral("FK_"));
    }
    if (upper.contains(QStringLiteral("UNIQUE INDEX")) || upper.contains(QStringLiteral("PK_"))) {
        texts << QStringLiteral(
                     "Atenção!!! \r\rViolação de Chave Primária! Registro já "
                     "Existe...\r\rA Operação será cancelada.\r") +
                     upper;
    }
    if (upper.contains(QStringLiteral("MUST HAVE A VALUE"))) {
        texts << QStringLiteral(
            "Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor "
            "Informar um Valor");
    }
    if (upper.contains(QStringLiteral("COLUMN UNKNOWN"))) {
        texts << QStringLiteral(
                     "Atenção!!! \r\rCampo não encontrado na Tabela do Banco de "
                     "Dados...\rEfetuar Atualização do TABDEF...\r\rPode ser "
                     "Necessário Atualizar o Banco do Exercicio Anterior\r\rErro "
                     "Campo Não Encontrado:") +
                     upper;
    }
    return texts;
}

// A lock for maintenance surfaces as one of these texts; the year's database says whether
// it is locked. Nothing when it could not be asked.
std::optional<ui::Message> lockExplanation(const QString& texto, const QString& upper) {
    if (!upper.contains(kLockedDatabase) && !upper.contains(kCatastrophicFailure))
        return {};
    return lockedDatabaseMessage(texto);
}

void explainRefusal(const QString& texto, const ErrorReportServices& services) {
    const QString upper = asciiUpper(texto);
    if (upper.contains(QStringLiteral("DEADLOCK"))) {
        endAfterDeadlock(texto, services);
        return;
    }
    std::vector<ui::Message> boxes;
    for (const QString& text : refusalTexts(texto, upper))
        boxes.push_back(error_boxes::error(text));
    if (auto lock = lockExplanation(texto, upper))
        boxes.push_back(*lock);
    if (boxes.empty()) {
        boxes.push_back(error_boxes::error(QStringLiteral("Ocorreram Problemas...\r") + texto));
    }
    for (const ui::Message& box : boxes)
        services.messages.show(box);
}

}  // namespace

bool TrataErro(const QString& texto, const ErrorReportServices& services) {
    try {
        explainRefusal(texto, services);
    } catch (...) {
        // A box that cannot be shown leaves nothing else to tell the user.
    }
    return true;
}

bool TrataErro(const QString& texto) {
    if (const ErrorReportServices* services = registeredErrorServices()) {
        return TrataErro(texto, *services);
    }
    qCritical().noquote() << texto;
    return true;
}

}  // namespace albor
