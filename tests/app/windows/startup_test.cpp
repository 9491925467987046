// From the window's first showing to the entity list: the files and databases it needs, what
// it says when one is missing, and the list of entities.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <memory>

#include "app/windows/build_info.h"
#include "app/windows/entity_list.h"
#include "window_fixture.h"

namespace albor::test {
namespace {

using ui::Icon;

class StartupTest : public WindowTest {
  protected:
    // Reads cbent's item texts in order, so tests compare the whole list, the consolidated entry
    // included.
    QStringList entities() {
        QStringList entries;
        auto* cbent = control<QComboBox>("cbent");
        for (int i = 0; i < cbent->count(); ++i)
            entries << cbent->itemText(i);
        return entries;
    }
};

// The installation is not completed and no court revenue table is written; the warning about
// CODRE_TCE_QZ.XML comes first and neither connection is open afterwards.
TEST_F(StartupTest, AMissingCourtRevenueTableEndsTheProgramBeforeAnyConnection) {
    installation.yearDatabase().close();
    installation.previousYearDatabase().close();
    TFrmPrincipalalbor& window = makeWindow();
    messages.expect({.title = "Atenção",
                     .text = "Arquivo " + installation.base() +
                             "TABDEF/CODRE_TCE_QZ.XML não Encontrado!!!\rO Sistema será "
                             "Finalizado!!!",
                     .icon = Icon::Warning});

    EXPECT_FALSE(window.FormShow());
    // endings holds the statuses passed to endProgram, so one EXIT_FAILURE means the program was
    // asked to end exactly once.
    EXPECT_EQ(endings, std::vector<int>{EXIT_FAILURE});
    EXPECT_FALSE(window.installation().ConexaoAnt.isOpen());
    EXPECT_FALSE(window.installation().Conexao.isOpen());
}

// The databases are there: what stops the start is the settings file, named with its key.
TEST_F(StartupTest, AnUnusableSettingsFileEndsTheProgramBeforeAnyConnection) {
    // After complete(), the only thing each case changes is VORM.INI, so the message must come
    // from that file alone.
    installation.complete();
    const QString where = "VORM.INI em " + QDir(installation.path()).absolutePath();
    // Non-text content, a missing [VORM] section and a year that is not a number each give their
    // own text, after the file name and its absolute folder.
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray("\0\x01\x02garbage", 10), " não é um arquivo de configurações de texto"},
        {"[OUTRA]\r\nAno=2012\r\n", " não tem a seção [VORM]"},
        {"[VORM]\r\nAno=abcd\r\n",
         ": Ano=abcd não é um exercício de quatro dígitos a partir de 1900"},
    };
    for (const auto& [text, problem] : cases) {
        SCOPED_TRACE(problem.toStdString());
        QFile ini(installation.path() + "VORM.INI");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(text);
        ini.close();
        // endings is cleared and a new window made for each case, so each case must end the
        // program exactly once.
        endings.clear();
        TFrmPrincipalalbor& window = makeWindow();
        messages.expect({.title = "Atenção",
                         .text = where + problem + "\rO Sistema será Finalizado!!!",
                         .icon = Icon::Warning});

        EXPECT_FALSE(window.FormShow());
        EXPECT_EQ(endings, std::vector<int>{EXIT_FAILURE});
        EXPECT_FALSE(window.installation().ConexaoAnt.isOpen());
        EXPECT_FALSE(window.installation().Conexao.isOpen());
    }
}

TEST_F(StartupTest, AClientLibraryThatCannotBeLoadedEndsTheProgramWithItsMessage) {
    installation.complete();
    // The DLL setting points to a library under a folder that does not exist.
    installation.writeSettings({"DLL=" + installation.path() + "falta/libfbclient.so.2"});
    TFrmPrincipalalbor& window = makeWindow();
    // The message names DBEXPIDA30.dll rather than the configured file, with the Error icon.
    messages.expect(
        {.title = "Erro na Base de Dados",
         .text = "Um arquivo DLL necessário para o correto funcionamento do sistema não foi "
                 "encontrado (DBEXPIDA30.dll) !!! \r\rSOLUÇÃO:\rFaça atualização do sistema "
                 "utilizando o atualizador automático e marque a opção \"Biblioteca para "
                 "Conexão (III)\" .\r\rO Sistema será finalizado.",
         .icon = Icon::Error});

    EXPECT_FALSE(window.FormShow());
    EXPECT_EQ(endings, std::vector<int>{EXIT_FAILURE});
    EXPECT_FALSE(window.installation().Conexao.isOpen());
}

TEST_F(StartupTest, BothDatabasesComeFromTheSettingsAndTheStartGoesOnToTheEntityList) {
    TFrmPrincipalalbor& window = startedWindow();

    // Both databases come from the base folder with one folder per year: for Ano=2012, Conexao
    // opens ARQ2012/VORM2012.FDB and ConexaoAnt opens ARQ2011/VORM2011.FDB.
    EXPECT_EQ(window.installation().Conexao.params().database,
              installation.base() + "ARQ2012/VORM2012.FDB");
    EXPECT_EQ(window.installation().ConexaoAnt.params().database,
              installation.base() + "ARQ2011/VORM2011.FDB");
    EXPECT_EQ(window.installation().ANO(), "2012");
    // The version read at start appears in the Versão label and in the application's display name.
    EXPECT_EQ(control<QLabel>("Exerc")->text(), "Exerc.: 2012");
    EXPECT_EQ(control<QLabel>("vr")->text(), "Versão: 8.0.12.345");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "TCE/QZ (Vrs: 8.0.12.345)");
    EXPECT_EQ(entities(), QStringList{"0000 - CONSOLIDADO"});
    EXPECT_TRUE(endings.empty());
}

// With last year's database unavailable, a notice titled ALBOR8_2012 and given no icon is shown,
// and the start goes on with Conexao alone and the entity list filled.
TEST_F(StartupTest, WithoutLastYearsDatabaseTheUserIsToldAndTheStartGoesOn) {
    installation.writeCourtRevenueTable();
    installation.yearDatabase().close();
    TFrmPrincipalalbor& window = makeWindow();
    messages.expect({.title = "ALBOR8_2012",
                     .text = "Não existe base do Exercício Anterior, algumas importações não "
                             "poderão ser efetuadas!!!"});

    EXPECT_TRUE(window.FormShow());
    EXPECT_FALSE(window.installation().ConexaoAnt.isOpen());
    EXPECT_TRUE(window.installation().Conexao.isOpen());
    EXPECT_EQ(entities(), QStringList{"0000 - CONSOLIDADO"});
}

// Here the current year's database cannot be opened: the engine's text follows a fixed prefix
// verbatim and the program ends with failure.
TEST_F(StartupTest, AYearsDatabaseThatCannotBeOpenedIsToldAndEndsTheProgram) {
    installation.writeCourtRevenueTable();
    installation.previousYearDatabase().close();
    TFrmPrincipalalbor& window = makeWindow();
    const QString database = installation.base() + "ARQ2012/VORM2012.FDB";
    messages.expect({.title = "Atenção",
                     .text = "O seguinte erro ocorreu...\rErro:I/O error during \"open\" "
                             "operation for file \"" +
                             database +
                             "\"\n-Error while trying to open file\n-No such file "
                             "or directory",
                     .icon = Icon::Information});

    EXPECT_FALSE(window.FormShow());
    EXPECT_FALSE(window.installation().Conexao.isOpen());
    EXPECT_EQ(endings, std::vector<int>{EXIT_FAILURE});
}

// A second copy of the program finds both databases held by the first: it says so once, not
// that last year's is missing, and ends instead of staying open without an entity list.
TEST_F(StartupTest, ASecondCopyOfTheProgramSaysTheDatabasesAreInUseAndEnds) {
    installation.complete();
    std::vector<std::unique_ptr<QProcess>> holders;
    // Each database gets its own isql-fb process that opens it and runs a query.
    for (const QString& database : {installation.base() + "ARQ2011/VORM2011.FDB",
                                    installation.base() + "ARQ2012/VORM2012.FDB"}) {
        auto& other = holders.emplace_back(std::make_unique<QProcess>());
        other->start("isql-fb", {database});
        ASSERT_TRUE(other->waitForStarted());
        other->write("SELECT 1 FROM RDB$DATABASE;\n");
        // Waiting for the query's output makes sure the database is attached before the window
        // starts.
        ASSERT_TRUE(other->waitForReadyRead(20000));
    }
    TFrmPrincipalalbor& window = makeWindow();
    // The message names only last year's database, once, and no notice about that database missing
    // is expected.
    messages.expect({.title = "Erro",
                     .text = "A base de dados \"" + installation.base() +
                             "ARQ2011/VORM2011.FDB\" está em uso por outro programa.\rFeche o "
                             "programa que a mantém aberta e tente de novo.",
                     .icon = Icon::Error});

    EXPECT_FALSE(window.FormShow());
    EXPECT_EQ(endings, std::vector<int>{EXIT_FAILURE});
    EXPECT_FALSE(window.installation().Conexao.isOpen());
    for (auto& other : holders) {
        // Closing the input ends each isql-fb so the databases are released for later tests.
        other->closeWriteChannel();
        other->waitForFinished();
    }
}

// Numbers are padded to four digits and longer ones kept whole; entries follow the order the rows
// were given, 7, 12345, 1, not sorted by number.
TEST_F(StartupTest, TheEntityListWritesEachNumberWithAtLeastFourDigits) {
    dbbuild::YearDatabase& year = installation.yearDatabase();
    year.rows("TABEMPRESA", {"EMPRESA", "NOME"},
              {{7, "FUNDO MUNICIPAL DE SAÚDE"}, {12345, "CÂMARA MUNICIPAL"}, {1, "PREFEITURA"}});
    startedWindow();

    EXPECT_EQ(entities(), (QStringList{"0000 - CONSOLIDADO", "0007 - FUNDO MUNICIPAL DE SAÚDE",
                                       "12345 - CÂMARA MUNICIPAL", "0001 - PREFEITURA"}));
    // The consolidated entry is the one selected once the start is over.
    EXPECT_EQ(control<QComboBox>("cbent")->currentIndex(), 0);
}

// A string value is accepted too, "42" giving "0042", and a negative number keeps its sign before
// the padded digits: -7 gives "-0007".
TEST(EntityNumberText, PadsToFourDigitsAndKeepsLongerNumbersWhole) {
    const std::vector<std::pair<Value, QString>> cases{
        {Value(0), "0000"},      {Value(7), "0007"},    {Value(123), "0123"},
        {Value(12345), "12345"}, {Value("42"), "0042"}, {Value(-7), "-0007"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(entityNumberText(number), text) << number.toString().toStdString();
}

// The program file's modification time goes into the title as dd/MM/yyyy hh:mm:ss before the
// version: 5 March 2012 at 14:07:09 gives "05/03/2012 14:07:09".
TEST_F(StartupTest, TheCaptionNamesTheProgramFilesDateAndTheVersion) {
    QFile program(installation.path() + "albor8");
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    ASSERT_TRUE(program.setFileTime(QDateTime(QDate(2012, 3, 5), QTime(14, 7, 9)),
                                    QFileDevice::FileModificationTime));
    program.close();

    EXPECT_EQ(makeWindow().windowTitle(),
              "VORM 8.0 - MODULO TCE - QZ - Atualizado dia 05/03/2012 14:07:09 - Versão: "
              "8.0.12.345");
    // Once the file is gone captionWithFileDate gives an empty string and the title keeps only the
    // bare name, without date or version.
    ASSERT_TRUE(program.remove());
    EXPECT_EQ(captionWithFileDate(program.fileName()), "");
    EXPECT_EQ(makeWindow().windowTitle(), "VORM 8.0 - MODULO TCE - QZ");
}

}  // namespace
}  // namespace albor::test
