/*
 * Opens the installation at startup. connectAtShow runs its steps in order: settings file usable,
 * court revenue table present in the "TD" folder, previous year's database attached, year's
 * database attached. A fatal step shows a box and then calls endProgram with EXIT_FAILURE. Both
 * parameter builders read the configured year again first, so ANO and Exerc follow the latest
 * attempt. The provider over the year's database is made once and shared.
 */
#include "installation/installation.h"

#include <QFile>
#include <cstdlib>

#include "installation/conexao_params.h"
#include "installation/funcoes.h"
#include "installation/settings_problem.h"
#include "installation/vorm_ini.h"
#include "platform/dataset/firebird_provider.h"
#include "platform/firebird/database_error.h"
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

}  // namespace

// An empty resolver is replaced by one that calls CaminhoSistema, which reads the settings file as
// it is at each call.
Installation::Installation(ui::MessageService& messages, std::function<void(int)> endProgram,
                           PathResolver caminho)
    : messages_(messages),
      endProgram_(std::move(endProgram)),
      caminho_(caminho ? std::move(caminho)
                       : PathResolver([](const QString& code) { return CaminhoSistema(code); })) {}

Installation::~Installation() = default;

// The && chain stops at the first false, so a missing table file means no database is opened at
// all.
bool Installation::connectAtShow(const QString& applicationTitle) {
    return settingsUsable() && courtRevenueTableExists() && connectPrevious(applicationTitle) &&
           connectYear();
}

// A settings file that cannot give the databases' paths ends the program before any attempt
// to open one, with what is wrong in it instead of the engine's text about a path.
bool Installation::settingsUsable() {
    const QString problem = settingsProblem(ArquivoIni(kVormIni) + kVormIni);
    if (problem.isEmpty())
        return true;
    messages_.show({QStringLiteral("Atenção"),
                    problem + QStringLiteral("\rO Sistema será Finalizado!!!"), ui::Icon::Warning});
    endProgram_(EXIT_FAILURE);
    return false;
}

// Unlike connectYear, nothing is caught here: a missing client library or any other failure
// reaches the caller.
void Installation::openYearDatabase() {
    Conexao.open(ConexaoBeforeConnect());
}

bool Installation::courtRevenueTableExists() {
    const QString path = caminho(QStringLiteral("TD")) + CourtRevenueTable::kFileName;
    if (QFile::exists(path))
        return true;
    messages_.show({QStringLiteral("Atenção"),
                    QStringLiteral("Arquivo ") + path +
                        QStringLiteral(" não Encontrado!!!\rO Sistema será Finalizado!!!"),
                    ui::Icon::Warning});
    endProgram_(EXIT_FAILURE);
    return false;
}

bool Installation::connectPrevious(const QString& applicationTitle) {
    try {
        // ClientLibraryMissing is caught ahead of the catch-all below, which would otherwise turn
        // it into a mere notice.
        ConexaoAnt.open(ConexaoAntBeforeConnect());
    } catch (const fb::ClientLibraryMissing&) {
        endForMissingClientLibrary();
        return false;
    } catch (const fb::DatabaseError& e) {
        // Another copy of the program holding the databases is what to tell, once.
        if (fb::heldByAnotherProgram(e.message()))
            throw;
        messages_.show({applicationTitle, kPreviousYearMissing});
    } catch (...) {
        // Only the imports that read last year's figures need it; they say so themselves.
        messages_.show({applicationTitle, kPreviousYearMissing});
    }
    // True even when the previous year's database did not open; only a missing client library
    // stops the chain here.
    return true;
}

bool Installation::connectYear() {
    try {
        // Failures other than a missing client library propagate out of connectAtShow.
        Conexao.open(ConexaoBeforeConnect());
    } catch (const fb::ClientLibraryMissing&) {
        endForMissingClientLibrary();
        return false;
    }
    return true;
}

fb::ConnectionParams Installation::ConexaoBeforeConnect() {
    readYear();
    return conexaoParams(caminhoBaseDoAno(ANO_, caminho_));
}

fb::ConnectionParams Installation::ConexaoAntBeforeConnect() {
    readYear();
    return conexaoParams(caminhoBaseAnterior(ANO_, caminho_));
}

std::shared_ptr<Provider> Installation::yearProvider() {
    // Built on the first request; every later call returns the same shared provider.
    if (!yearProvider_)
        yearProvider_ = std::make_shared<FirebirdProvider>(Conexao);
    return yearProvider_;
}

int Installation::statementsPrepared() const {
    return Conexao.statementsPrepared();
}

void Installation::reloadCourtRevenueTable() {
    // Read from the "TD" folder as the settings give it now, so a change in the settings is seen
    // on the next reload.
    QrAux1.load(caminho(QStringLiteral("TD")) + CourtRevenueTable::kFileName);
}

void Installation::readYear() {
    ANO_ = anoConfigurado();
    // Exerc is the year prefixed with its label, kept in step with ANO_ on every read.
    Exerc_ = QStringLiteral("Exerc.: ") + ANO_;
}

void Installation::endForMissingClientLibrary() {
    messages_.show(
        {QStringLiteral("Erro na Base de Dados"), kMissingClientLibrary, ui::Icon::Error});
    endProgram_(EXIT_FAILURE);
}

}  // namespace albor
