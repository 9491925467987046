#include "generation/generation_run.h"

#include <QFile>

#include "data/court_revenue_table.h"
#include "platform/dataset/firebird_provider.h"
#include "platform/files/find_file.h"
#include "platform/firebird/firebird.h"
#include "platform/ui/message_service.h"

namespace albor {
namespace {

using ui::Button;
using ui::Icon;
using ui::Message;

struct BudgetGuidelineFile {
    const char* key;
    const char* caption;
    const char* file;
    const char* message;
};

// The statement files of the budget-guidelines module that years up to 2013 need on disk.
const BudgetGuidelineFile kBudgetGuidelineFiles[] = {
    {"29", "Anexo 29", "LDOMETAS.XML",
     "Metas Fiscais da LDO não encontrada.\rMódulo PPA/LDO - Digitação da LDO - Aba Metas Fiscais"},
    {"30", "Anexo 30", "LDOAVA.XML",
     "\"Avaliação de Cumprimento de Metas Fiscais do Exercício Anterior\" não encontrada.\r"
     "Módulo PPA/LDO - Digitação da LDO - Aba Avaliação"},
    {"31", "Anexo 31", "LDOCOMPARA.XML",
     "\"Metas Fiscais Atuais comparadas com as Fixadas nos Três Exercícios Anteriores\" não "
     "encontrada.\rMódulo PPA/LDO - Digitação da LDO - Aba Comparadas"},
    {"32", "Anexo 32", "LDOPATR.XML",
     "\"Evolução do Patrimônio Líquido\" não encontrado\rMódulo PPA/LDO - Digitação da LDO - Aba "
     "Patrimônio"},
    {"33", "Anexo 33", "LDOATIVOS.XML",
     "\"Origem e Aplicação dos Recursos Obtidos com Alienação de Bens\" não encontrado\rMódulo "
     "PPA/LDO - Digitação da LDO - Aba Alienação Ativos"},
    {"35", "Anexo 35", "LDORENUNCIA.XML",
     "\"Estimativa e Compensação da Renúncia de Receita\" não encontrada\rMódulo PPA/LDO - "
     "Digitação da LDO - Aba Renúncia Receita"},
    {"36", "Anexo 36", "LDOMARGEM.XML",
     "\"Margem de Expansão das Despesas Obrigatórias de Caráter Continuado\" não "
     "encontrada\rMódulo PPA/LDO - Digitação da LDO - Aba Margem"},
    {"37", "Anexo 37", "LDORISCO.XML",
     "\"Demonstrativo de Riscos e Providências\" não encontrada\rMódulo PPA/LDO - Digitação da "
     "LDO - Aba Riscos"},
};

const char* const kCarriedOverCommitments =
    "SELECT A.* FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE SUBSTRING(B.BALCO "
    "FROM 1 FOR 4) = '3211' AND ";

Message warning(const QString& text) {
    return {QStringLiteral("Atenção"), text, Icon::Warning, {Button::Ok}, Button::Ok};
}

bool hasRows(fb::Connection& db, const QString& sql, const std::vector<Value>& params = {}) {
    fb::ResultSet rs = db.query(sql, params);
    return rs.next();
}

// Whether the fund exists. A code the database cannot even compare with its fund column
// (letters against a numeric column) names no fund.
bool fundExists(fb::Connection& db, const QString& code) {
    constexpr int kConversionError = -303;
    try {
        return hasRows(db, QStringLiteral("SELECT * FROM CADFUNDO WHERE FUNDO = ? "), {code});
    } catch (const fb::DatabaseError& e) {
        if (e.sqlCode() == kConversionError) return false;
        throw;
    }
}

// Unlocks the window however the generators end.
class WindowLock {
public:
    explicit WindowLock(RunWindow& w) : w_(w) { w_.lock(); }
    ~WindowLock() { w_.unlock(); }
    WindowLock(const WindowLock&) = delete;
    WindowLock& operator=(const WindowLock&) = delete;

private:
    RunWindow& w_;
};

// Annex 16 is semestral: it counts and runs only with the 3rd and 6th bimesters.
bool importRuns(const QString& key, int bimestre) {
    return key != u"16" || bimestre == 3 || bimestre == 6;
}

}  // namespace

GenerationRun::GenerationRun(GenerationServices services, std::vector<GeneratorEntry> generators,
                             std::vector<ImportEntry> imports)
    : s_(std::move(services)), generators_(std::move(generators)), imports_(std::move(imports)) {}

void GenerationRun::setImportPrechecks(
    std::function<bool(const GeneratorChoices&, RunInputs&)> prechecks) {
    importPrechecks_ = std::move(prechecks);
}

bool GenerationRun::refuse(const QString& text) {
    s_.messages.show(warning(text));
    return false;
}

GenerationRun::Outcome GenerationRun::gerarClick(const GeneratorChoices& c) {
    inputs_ = RunInputs{};
    inputs_.fundo = c.fundo;
    inputs_.edfundo = c.edfundo;
    inputs_.folder = c.edtLocal;

    s_.courtRevenues.load(s_.caminho(QStringLiteral("TD")) + CourtRevenueTable::kFileName);
    if (!validateFund(c) || !validateFolder(c) || !validateCarriedOverCommitments())
        return Outcome::Refused;
    if (!c.imports.isEmpty() && importPrechecks_ && !importPrechecks_(c, inputs_))
        return Outcome::Refused;

    s_.fileList.clear();
    inputs_.bim = QStringLiteral("%1").arg(c.bimestre, 2, 10, QLatin1Char('0'));
    {
        fb::ResultSet rs = s_.db.query(QStringLiteral("select mexer from cadcli "));
        inputs_.ANO = rs.next() ? rs.value(QStringLiteral("mexer")).toString().trimmed() : QString();
    }
    if (!validateBudgetGuidelineFiles(c) || !validatePaymentAllocation() || !fixEntityOrFund(c))
        return Outcome::Refused;

    OutputFiles files(inputs_.folder, s_.fileList, s_.progress);
    s_.progress.setFileMaximum(0);
    s_.progress.setRunMaximum(progressMaximum(c));
    {
        WindowLock lock(s_.window);
        s_.progress.keepAlive();
        GenerationContext ctx{inputs_, s_.db, std::make_shared<FirebirdProvider>(s_.db), files, s_.progress, s_.courtRevenues, s_.clock};
        for (const QString& key : generationOrder()) {
            if (!c.files.contains(key)) continue;
            for (const GeneratorEntry& g : generators_)
                if (g.key == key) g.run(ctx);
            s_.progress.stepRun();
        }
        for (const QString& key : importOrder()) {
            if (!c.imports.contains(key) || !importRuns(key, c.bimestre)) continue;
            for (const ImportEntry& i : imports_)
                if (i.key == key) i.run(ctx);
            s_.progress.stepRun();
        }
    }
    s_.progress.keepAlive();

    if (files.error2() == 1) {
        s_.messages.show({QStringLiteral("ERRO"), QStringLiteral("Arquivos Gerados com Erro!"),
                          Icon::Error, {Button::Ok}, Button::Ok});
        return Outcome::WithErrors;
    }
    s_.messages.show({QStringLiteral("Atenção"), QStringLiteral("Arquivos Gerados com Sucesso!"),
                      Icon::Information, {Button::Ok}, Button::Ok});
    return Outcome::Success;
}

bool GenerationRun::validateFund(const GeneratorChoices& c) {
    if (!c.fundo) return true;
    if (c.edfundo.trimmed().isEmpty()) {
        refuse(QStringLiteral("Informe o Fundo!"));
        s_.window.focus(RunControl::edfundo);
        return false;
    }
    if (!fundExists(s_.db, c.edfundo)) {
        refuse(QStringLiteral("Fundo não Cadastrado!"));
        s_.window.focus(RunControl::edfundo);
        return false;
    }
    return true;
}

bool GenerationRun::validateFolder(const GeneratorChoices& c) {
    if (!c.edtLocal.trimmed().isEmpty()) return true;
    refuse(QStringLiteral("Caminho onde os Arquivos serão gerados Obrigatório!"));
    s_.window.focus(RunControl::edtLocal);
    return false;
}

bool GenerationRun::validateCarriedOverCommitments() {
    const QString base = QString::fromUtf8(kCarriedOverCommitments);
    if (hasRows(s_.db, base + QStringLiteral("A.CFPRO_ANT IS NULL ")))
        return refuse(QStringLiteral("Existem empenhos de Restos à Pagar sem a Funcional!!!"));
    if (hasRows(s_.db, base + QStringLiteral("A.CATEC_ANT IS NULL ")))
        return refuse(
            QStringLiteral("Existem empenhos de Restos à Pagar sem a Categoria Econômica!!!"));
    return true;
}

bool GenerationRun::validateBudgetGuidelineFiles(const GeneratorChoices& c) {
    if (inputs_.year() > 2013) return true;  // later years read database tables
    for (const auto& f : kBudgetGuidelineFiles) {
        if (!c.files.contains(QString::fromLatin1(f.key))) continue;
        const QString folder = s_.caminho(QStringLiteral("D"));
        if (!files::findIgnoringCase(folder, QString::fromLatin1(f.file)).isEmpty()) continue;
        s_.messages.show({QString::fromUtf8(f.caption), QString::fromUtf8(f.message), Icon::Error,
                          {Button::Ok}, Button::Ok});
        return false;
    }
    return true;
}

bool GenerationRun::validatePaymentAllocation() {
    fb::ResultSet rs = s_.db.query(
        QStringLiteral("SELECT ORDPAG.ORDPG, ORDPAG.ORDPGSEQ, ORDPAG.EMPRESA FROM ORDPAG LEFT "
                       "JOIN RATEIO_PAGAMENTO RP ON RP.ORDPG=ORDPAG.ORDPG WHERE ID IS NULL AND "
                       "ORDPAG.COMP='S' AND EXTRACT(MONTH FROM ORDPAG.DTPAG) <= ? AND "
                       "EXTRACT(YEAR FROM ORDPAG.DTPAG)=?"),
        {Value(2 * inputs_.bimester()), Value(inputs_.year())});
    QString list;
    while (rs.next()) {
        list += QStringLiteral("'EMPRESA: ") + rs.value(QStringLiteral("EMPRESA")).toString() +
                QStringLiteral(" OP:") + rs.value(QStringLiteral("ORDPGSEQ")).toString() +
                QStringLiteral("';");
    }
    if (list.isEmpty()) return true;
    s_.messages.show(
        {QStringLiteral("Geração Interrompida!!!"),
         QStringLiteral("Foram encontrados alguns pagamentos sem especifica\u00e7\u00e3o do empenho!\r"
                        "Entre no módulo contas, no menu \"Conta Corrente\" - \"6-Ordem de "
                        "pagamento\" - \"6-Efetuar Rateio dos cheques p/ empenhos\"\r"
                        "Pode haver problema com as seguintes Ordens de Pagamento: \r") +
             list +
             QStringLiteral("\rPortanto, verifique se não há algo de errado com os movimentos "
                            "dessas Ordens de Pagamento."),
         Icon::Error,
         {Button::Ok},
         Button::Ok});
    return false;
}

bool GenerationRun::fixEntityOrFund(const GeneratorChoices& c) {
    inputs_.tipo = c.original ? QStringLiteral("O") : QStringLiteral("R");
    inputs_.empresa = QString::number(c.entidade);
    fb::ResultSet rs =
        c.fundo ? s_.db.query(QStringLiteral("SELECT * FROM CADFUNDO WHERE FUNDO = ?"), {c.edfundo})
        : inputs_.empresa != u"0"
            ? s_.db.query(QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = ?"),
                          {Value(inputs_.empresa.toInt())})
            : s_.db.query(QStringLiteral(
                  "SELECT * FROM TABEMPRESA WHERE EMPRESA = (SELECT EMPRESA FROM CADCLI)"));
    const bool found = rs.next();
    const auto column = [&](const char* name) {
        return found ? rs.value(QString::fromLatin1(name)).toString() : QString();
    };
    inputs_.codorgao = column("cod_tce");
    if (inputs_.codorgao.trimmed().isEmpty()) {
        if (c.fundo)
            return refuse(QStringLiteral("Código do Orgão TCE/QZ não definido para o Fundo ") +
                          column("nomefundo") +
                          QStringLiteral("!\rClique no botão Fundos e defina!!!"));
        return refuse(QStringLiteral("Código do Orgão TCE/QZ não definido para a entidade ") +
                      column("nome") + u'!');
    }
    inputs_.nomeorgao = c.fundo ? column("nomefundo") : column("nome");
    return true;
}

int GenerationRun::progressMaximum(const GeneratorChoices& c) const {
    int n = 0;
    for (const QString& key : generationOrder()) n += c.files.contains(key) ? 1 : 0;
    for (const QString& key : importOrder())
        n += c.imports.contains(key) && importRuns(key, c.bimestre) ? 1 : 0;
    return n;
}

}  // namespace albor
