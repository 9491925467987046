/*
 * Runs the main window's startup checks in a fixed order: first the court revenue table file under
 * the "TD" path, then the previous year's database, then the year's database. It stops at the
 * first step that returns false. Each connection takes its parameters from the settings read at
 * that moment, which also refreshes ANO_ and Exerc_. A missing table file or a missing client
 * library shows a box through the message service and then calls endProgram_ with EXIT_FAILURE.
 * Any other failure to attach the previous year's database only shows a notice.
 */
#include "app/windows/startup_connections.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdlib>

#include "app/conexao_params.h"
#include "app/funcoes.h"
#include "app/vorm_ini.h"
#include "data/court_revenue_table.h"
#include "platform/errors/error.h"
#include "platform/ini/ini_file.h"
#include "platform/ui/message_service.h"

namespace albor {
namespace {

const QString kMissingClientLibrary = QStringLiteral(
    "Um arquivo DLL necessário para o correto funcionamento do sistema não foi encontrado "
    "(DBEXPIDA30.dll) !!! \r\rSOLUÇÃO:\rFaça atualização do sistema utilizando o "
    "atualizador automático e marque a opção \"Biblioteca para Conexão (III)\" .\r\r"
    "O Sistema será finalizado.");

const QString kPreviousYearMissing = QStringLiteral(
    "Não existe base do Exercício Anterior, algumas importações não poderão ser efetuadas!!!");

// Joins the path code's folder with the file name; for example, year "2012" gives
// CaminhoSistema(code) + "VORM2012.FDB".
QString databaseFile(const QString& code, const QString& year) {
    return CaminhoSistema(code) + QStringLiteral("VORM") + year + QStringLiteral(".FDB");
}

// Parses after trimming, so " 2012 " gives "2011". Text that is not a number, such as "20x2",
// throws ConversionError.
QString previousYear(const QString& year) {
    bool ok = false;
    const int value = year.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(year));
    return QString::number(value - 1);
}

}  // namespace

StartupConnections::StartupConnections(ui::MessageService& messages,
                                       std::function<void(int)> endProgram)
    : messages_(messages), endProgram_(std::move(endProgram)) {}

bool StartupConnections::connectAtShow() {
    // && short-circuits: the previous year is attached only if the table file exists, and the
    // year's database only if that step did not end the program.
    return courtRevenueTableExists() && connectPrevious() && connectYear();
}

bool StartupConnections::courtRevenueTableExists() {
    const QString path = CaminhoSistema(QStringLiteral("TD")) + CourtRevenueTable::kFileName;
    if (QFile::exists(path))
        return true;
    messages_.show({QStringLiteral("Atenção"),
                    QStringLiteral("Arquivo ") + path +
                        QStringLiteral(" não Encontrado!!!\rO Sistema será Finalizado!!!"),
                    ui::Icon::Warning});
    // The box is shown before endProgram_ so the user sees why the program ends. Returning false
    // stops connectAtShow.
    endProgram_(EXIT_FAILURE);
    return false;
}

bool StartupConnections::connectPrevious() {
    try {
        // ConexaoAntBeforeConnect runs inside the try, so a ConversionError from a non-numeric Ano
        // also lands in the catch-all and becomes the notice.
        ConexaoAnt.open(ConexaoAntBeforeConnect());
    } catch (const fb::ClientLibraryMissing&) {
        endForMissingClientLibrary();
        return false;
    } catch (...) {
        // Only the imports that read last year's figures need it; they say so themselves.
        messages_.show({QGuiApplication::applicationDisplayName(), kPreviousYearMissing});
    }
    return true;
}

bool StartupConnections::connectYear() {
    try {
        // Only a missing client library is caught here; any other error propagates out of
        // connectAtShow to its caller.
        Conexao.open(ConexaoBeforeConnect());
    } catch (const fb::ClientLibraryMissing&) {
        endForMissingClientLibrary();
        return false;
    }
    return true;
}

fb::ConnectionParams StartupConnections::ConexaoBeforeConnect() {
    readYear();
    return conexaoParams(databaseFile(QStringLiteral("B"), ANO_));
}

fb::ConnectionParams StartupConnections::ConexaoAntBeforeConnect() {
    readYear();
    return conexaoParams(databaseFile(QStringLiteral("BA"), previousYear(ANO_)));
}

void StartupConnections::readYear() {
    // The settings file is opened again on every call, so each connection uses the Ano written
    // there at that moment.
    const IniFile settings(ArquivoIni(kVormIni) + kVormIni);
    ANO_ = settings.readString(kVormSection, QStringLiteral("Ano"));
    Exerc_ = QStringLiteral("Exerc.: ") + ANO_;
}

void StartupConnections::endForMissingClientLibrary() {
    messages_.show(
        {QStringLiteral("Erro na Base de Dados"), kMissingClientLibrary, ui::Icon::Error});
    endProgram_(EXIT_FAILURE);
}

}  // namespace albor
