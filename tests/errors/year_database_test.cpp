// The handlers against a real year's database: the locked-database check of refused rows and
// the explanation of the server's own errors.

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

#include "errors/app_exception.h"
#include "errors/trata_erro.h"
#include "platform/firebird/firebird.h"
#include "program_folder_fixture.h"
#include "support/scripted_messages.h"

namespace ui = albor::ui;
namespace fb = albor::fb;
using albor::test::ScriptedMessages;

namespace {

// A workstation without server whose year 2012 database (ARQ2012/VORM2012.FDB under the
// database folder) holds the product's lock flags in CADCLI. The database is made once; each
// test starts with an empty CADCLI.
class YearDatabaseTest : public ::testing::Test {
  protected:
    // Runs once per suite. The database file and CADCLI stay for every test, and only the rows are
    // cleared before each one.
    static void SetUpTestSuite() {
        databaseFolder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(QDir(databaseFolder->path()).mkdir("ARQ2012"));
        fb::Connection database;
        database.create(yearDatabase());
        database.executeImmediate(
            "CREATE TABLE CADCLI (BLOQBANCO CHAR(1), BLOQNOME VARCHAR(40), BLOQMSG VARCHAR(200))");
    }

    // Deleting the temporary folder removes the database after the last test of the suite.
    static void TearDownTestSuite() { databaseFolder.reset(); }

    void SetUp() override {
        // Points the settings at year 2012 and at the database folder, written with a trailing
        // "/", under which the year's database lives in ARQ2012.
        folder.writeSettings({"Ano=2012", "Caminho_Base_Dados=" + databaseFolder->path() + "/"});
        // Empties CADCLI so lock rows from one test do not reach the next; a null result means the
        // statement raised nothing.
        ASSERT_EQ(errorOf("DELETE FROM CADCLI"), nullptr);
    }

    // Valid only between SetUpTestSuite and TearDownTestSuite, while databaseFolder exists.
    static fb::ConnectionParams yearDatabase() {
        fb::ConnectionParams params;
        params.database = databaseFolder->path() + "/ARQ2012/VORM2012.FDB";
        return params;
    }

    // Runs the statement on the year's database and returns the error it raises.
    static std::exception_ptr errorOf(const QString& sql,
                                      const std::vector<albor::Value>& params = {}) {
        // Opens a connection of its own for each statement.
        fb::Connection database;
        database.open(yearDatabase());
        try {
            database.execute(sql, params);
        } catch (...) {
            // Keeps whatever was thrown, so tests can pass it to messageOf or AppException
            // unchanged.
            return std::current_exception();
        }
        return nullptr;
    }

    static void setLock(const QString& flag, const QString& name, const QString& message) {
        EXPECT_EQ(errorOf("INSERT INTO CADCLI (BLOQBANCO, BLOQNOME, BLOQMSG) VALUES (?, ?, ?)",
                          {flag, name, message}),
                  nullptr);
    }

    // Shared by all tests of the suite and owned through unique_ptr, so it can be created in
    // SetUpTestSuite and destroyed in TearDownTestSuite.
    static inline std::unique_ptr<QTemporaryDir> databaseFolder;
    albor::test::ProgramFolder folder;
};

void expectErrorBox(const QString& texto, const QString& text) {
    ScriptedMessages messages;
    messages.expect(
        {.title = "Erro", .text = text, .icon = ui::Icon::Error, .owner = ui::Owner::None});
    EXPECT_TRUE(albor::TrataErro(texto, {.messages = messages}));
}

// Flag "S" marks the database locked. The box names the user from BLOQNOME and the message from
// BLOQMSG, then repeats the original text after "Erro:".
TEST_F(YearDatabaseTest, ALockedDatabaseNamesWhoLockedItAndWhy) {
    setLock("S", "Maria Conceição", "Cópia de segurança em andamento");
    const QString texto = "Operação não permitida, banco de dados bloqueado!";
    expectErrorBox(texto,
                   "Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para "
                   "manutenção!\r\rA Operação será cancelada.\r\rUsuário responsável pelo "
                   "bloqueio: Maria Conceição\rMensagem do usuário: Cópia de segurança em "
                   "andamento\r\rErro:Operação não permitida, banco de dados bloqueado!");
}

// Flag "N" means not locked, and the box holds the text alone, without the "Ocorreram
// Problemas...\r" prefix seen when no database can be checked.
TEST_F(YearDatabaseTest, ADatabaseNotLockedShowsTheTextAlone) {
    setLock("N", "Maria", "Cópia de segurança");
    expectErrorBox("Falha catastrófica", "Falha catastrófica");
}

// With no row at all, the result is the same as flag "N".
TEST_F(YearDatabaseTest, AnEmptyLockTableMeansNotLocked) {
    expectErrorBox("Falha catastrófica", "Falha catastrófica");
}

TEST_F(YearDatabaseTest, TheServerNamesTheUnknownColumnOrTable) {
    const struct {
        QString sql;
        QString name;
        QString box;
    } cases[] = {
        {"SELECT NADA FROM CADCLI", "NADA",
         "O Campo \"NADA\" não foi encontrado na tabela !! \rAtualize a estrutura dos "
         "arquivos!!!\rComo: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de "
         "Dados\" !!!\r\rCaso a atualização não resolver o problema, atualize a \"Definição das "
         "tabelas\"-\"TABDEF\" através do módulo \"atualizador automático via internet\" ou pelo "
         "site \"www.varneck.com.br\" - \"Downloads\"."},
        {"SELECT * FROM NAOEXISTE", "NAOEXISTE",
         "A Tabela \"NAOEXISTE\" não foi encontrada no banco de dados !! \rAtualize a estrutura "
         "dos arquivos!!!\rComo: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base "
         "de Dados\" !!!\r\rCaso a atualização não resolver o problema, atualize a \"Definição das "
         "tabelas\"-\"TABDEF\" pelo atualizador automático ou pela internet no site "
         "\"www.varneck.com.br\" - \"Downloads\". "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        const std::exception_ptr error = errorOf(c.sql);
        ASSERT_NE(error, nullptr);
        ScriptedMessages messages;
        messages.expect(
            {.title = "ERRO DE ESTRUTURA", .text = c.box, .icon = ui::Icon::Information});
        // The exception itself is handed to AppException on a temporary frame built with the
        // scripted service.
        albor::TfrmAppException({.messages = messages}).AppException(error);
    }
}

TEST_F(YearDatabaseTest, ARefusedRowNamingAnUnknownColumnShowsTheWholeTextInUpperCase) {
    const std::exception_ptr error = errorOf("UPDATE CADCLI SET nada = 1");
    ASSERT_NE(error, nullptr);
    // The check confirms the server's own wording contains "Column unknown", which is what selects
    // the column box.
    const QString texto = albor::messageOf(error);
    ASSERT_TRUE(texto.contains("Column unknown")) << texto.toStdString();
    expectErrorBox(texto,
                   "Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\rEfetuar "
                   "Atualização do TABDEF...\r\rPode ser Necessário Atualizar o Banco do "
                   "Exercicio Anterior\r\rErro Campo Não Encontrado:" +
                       texto.toUpper());
}

}  // namespace
