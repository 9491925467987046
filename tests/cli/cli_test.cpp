/*
 * Runs the built albor8-cli as a child process and checks its exit code, standard output and
 * standard error. albor8Cli drops ALBOR8_HOME and APPDATA from the environment, so the settings
 * come only from --ini-dir or from a variable a test passes in, and the Cli fixture writes
 * VORM.INI files into a temporary folder of its own. The tests cover path codes, broken settings,
 * bad usage, the demo installation, file generation, verification and packaging. The exit codes
 * seen are 0 on success, 1 when files have problems, 2 for bad usage or unusable settings and 3
 * when resolution or writing fails.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the built albor8-cli without ALBOR8_HOME or APPDATA unless `environment` sets them.
CliRun albor8Cli(const QStringList& args, const QStringList& environment = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("ALBOR8_HOME"));
    env.remove(QStringLiteral("APPDATA"));
    for (const QString& setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ALBOR8_CLI), args);
    // No timeout: a hanging process blocks the test.
    EXPECT_TRUE(process.waitForFinished(-1));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

class Cli : public ::testing::Test {
  protected:
    // With no argument this gives the temporary folder with a trailing slash, so appending a file
    // name works; dir("VORM_8/") gives that folder plus "VORM_8/".
    QString dir(const QString& relative = {}) const { return dir_.path() + u'/' + relative; }
    void writeSettings(const QString& folder, const QByteArray& text) const {
        QFile file(folder + "VORM.INI");
        // Truncate replaces any settings left by an earlier write in the same test; a failed
        // ASSERT here returns only from this helper.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // A settings file without a server, with its database folder under the temporary folder.
    void writeLocalSettings(const QString& folder) const {
        // CRLF line ends and no Servidor key, so the paths are local folders under VORM_8.
        writeSettings(
            folder, "[VORM]\r\nCaminho_Base_Dados=" + dir("VORM_8/").toUtf8() + "\r\nAno=2012\r\n");
    }

  private:
    QTemporaryDir dir_;
};

// Each code maps to a folder under Caminho_Base_Dados: TD to TABDEF, D to ARQ2012, ba to last
// year's ARQ2011 and EXE to the base folder itself.
TEST_F(Cli, PrintsThePathACodeResolvesTo) {
    writeLocalSettings(dir());
    const std::vector<std::pair<const char*, QString>> cases = {
        {"TD", dir("VORM_8/TABDEF/")},
        {"D", dir("VORM_8/ARQ2012/")},
        {"ba", dir("VORM_8/ARQ2011/")},
        {"EXE", dir("VORM_8/")},
    };
    for (const auto& [code, expected] : cases) {
        SCOPED_TRACE(code);
        const CliRun run = albor8Cli({"--ini-dir", dir(), "caminho", code});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, expected + '\n');
        EXPECT_EQ(run.err, "");
    }
}

// With Servidor set, database folders get the "srv:" prefix, while TD comes from
// Diretorio_Servidor with its last folder swapped for TABDEF: ws/vorm_8/cidade/ gives
// ws/vorm_8/TABDEF/; LF line ends are read as well.
TEST_F(Cli, WithAServerTheTabdefFolderIsTheWorkstationsView) {
    writeSettings(dir(),
                  "[VORM]\nServidor=srv\nSO_Servidor=LINUX\nCaminho_Base_Dados=/dados/\n"
                  "Diretorio_Servidor=" +
                      dir("ws/vorm_8/cidade/").toUtf8() + "\nAno=2012\n");
    const CliRun td = albor8Cli({"--ini-dir=" + dir(), "caminho", "TD"});
    EXPECT_EQ(td.exitCode, 0);
    EXPECT_EQ(td.out, dir("ws/vorm_8/TABDEF/") + '\n');
    EXPECT_EQ(albor8Cli({"--ini-dir", dir(), "caminho", "B"}).out, "srv:/dados/ARQ2012/\n");
}

// Both folders hold settings; with only ALBOR8_HOME the home ones are read, and --ini-dir picks
// the chosen ones even while the variable is still set.
TEST_F(Cli, TheIniDirOptionWinsOverTheEnvironmentVariable) {
    QDir().mkpath(dir("home"));
    QDir().mkpath(dir("chosen"));
    writeSettings(dir("home/"), "[VORM]\nCaminho_Base_Dados=/home-base/\nAno=2012\n");
    writeSettings(dir("chosen/"), "[VORM]\nCaminho_Base_Dados=/chosen-base/\nAno=2012\n");
    const QStringList home = {"ALBOR8_HOME=" + dir("home")};
    EXPECT_EQ(albor8Cli({"caminho", "D"}, home).out, "/home-base/ARQ2012/\n");
    EXPECT_EQ(albor8Cli({"--ini-dir", dir("chosen"), "caminho", "D"}, home).out,
              "/chosen-base/ARQ2012/\n");
}

// Resolution errors go to standard error alone with status 3; DE needs ARQ2012/EXPORTA, and its
// message names the folder that could not be made.
TEST_F(Cli, ErrorsOfTheResolutionArePrintedAndEndTheRunWithStatus3) {
    writeLocalSettings(dir());
    // A conversion error is told as the window tells it, the platform's text kept in it.
    const std::vector<std::pair<const char*, QString>> cases = {
        {"DAX", QString::fromUtf8("[Atenção] Data ou Número Inválido.\n Verifique se os dados "
                                  "digitados estão dentro da faixa permitida! O seguinte Erro "
                                  "Ocorreu:'X' is not a valid integer value\n")},
        {"DE", QString::fromUtf8("Não é possível criar o diretório: ") +
                   dir("VORM_8/ARQ2012/EXPORTA/") + '\n'},
    };
    for (const auto& [code, message] : cases) {
        SCOPED_TRACE(code);
        const CliRun run = albor8Cli({"--ini-dir", dir(), "caminho", code});
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, message);
    }
}

// Each case is malformed: no command, an unknown command or option, an option missing its value,
// an --ini-dir folder that does not exist, a missing or extra code, or a code that looks like an
// option; each must point to --help on standard error.
TEST_F(Cli, BadUsageIsRefusedWithStatus2) {
    const std::vector<QStringList> cases = {
        {},
        {"desconhecido"},
        {"--desconhecida", "caminho", "D"},
        {"--ini-dir"},
        {"--ini-dir", dir("nao-existe"), "caminho", "D"},
        {"--ini-dir", dir(), "caminho"},
        {"--ini-dir", dir(), "caminho", "D", "B"},
        {"--ini-dir", dir(), "caminho", "-x"},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliRun run = albor8Cli(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.contains("--help")) << run.err.toStdString();
    }
}

// The empty code, an unknown suffix and a code of 120000 characters are all refused, and the error
// stays under 300 characters, so a huge code is not echoed whole.
TEST_F(Cli, UnknownPathCodesAreRefusedWithStatus2) {
    writeLocalSettings(dir());
    for (const QString& code :
         {QStringLiteral("XX"), QString(), QStringLiteral("DX"), QString(120000, u'Z')}) {
        SCOPED_TRACE(code.left(10).toStdString());
        const CliRun run = albor8Cli({"--ini-dir", dir(), "caminho", code});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.contains(QString::fromUtf8("código de caminho desconhecido")))
            << run.err.left(300).toStdString();
        EXPECT_LT(run.err.size(), 300);
    }
}

// A settings file that cannot give the databases' paths is named with what is wrong in it,
// before any database is opened (orva would otherwise attach the year's database).
TEST_F(Cli, UnusableSettingsAreRefusedWithStatus2BeforeAnyDatabase) {
    const struct {
        QByteArray text;
        const char* problem;
    } cases[] = {
        {QByteArray("\x7F"
                    "ELF\x02\x01\x01\0\0\0",
                    10),
         "não é um arquivo de configurações de texto"},
        {"", "não tem a seção [VORM]"},
        {"Ano=2012\r\n", "não tem a seção [VORM]"},
        {"[VORM]\r\nAno=abcd\r\n", "Ano=abcd não é um exercício de quatro dígitos"},
        {"[VORM]\r\nAno=1899\r\n", "Ano=1899 não é um exercício de quatro dígitos"},
        {"[VORM]\r\nAno=-1\r\n", "Ano=-1 não é um exercício de quatro dígitos"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        writeSettings(dir(), c.text);
        // Each broken file is tried with both "caminho D" and "orva", so the settings are checked
        // before either command does any work.
        for (const QStringList& command : {QStringList{"caminho", "D"}, QStringList{"orva"}}) {
            const CliRun run = albor8Cli(QStringList{"--ini-dir", dir()} + command);
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_TRUE(run.err.contains("VORM.INI em ") &&
                        run.err.contains(QString::fromUtf8(c.problem)))
                << run.err.toStdString();
        }
    }
    // VORM.INI is then replaced by a folder of that name, which gets its own "é uma pasta" message
    // and still status 2.
    QFile::remove(dir("VORM.INI"));
    ASSERT_TRUE(QDir().mkpath(dir("VORM.INI")));
    const CliRun folder = albor8Cli({"--ini-dir", dir(), "caminho", "D"});
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_TRUE(folder.err.contains(QString::fromUtf8("VORM.INI em ")) &&
                folder.err.contains(QString::fromUtf8("é uma pasta")))
        << folder.err.toStdString();
}

// The demo's data folder holds the planning module's statements of 2012: the sixth bimester
// writes the eight budget-guidelines files from them and leaves them where they were.
TEST_F(Cli, TheDemoWritesTheEightBudgetGuidelineFiles) {
    // The demo command builds an installation in the given folder; annual file 29 asked for with
    // bimester 5 is refused with status 2, since annual annexes need the sixth.
    ASSERT_EQ(albor8Cli({"demo", dir("demo")}).exitCode, 0);
    QDir().mkpath(dir("saida"));
    const CliRun early =
        albor8Cli({"--ini-dir", dir("demo"), "gerar", "--bimestre", "5", "--entidade", "1",
                   "--pasta", dir("saida"), "--arquivos", "REC,29"});
    EXPECT_EQ(early.exitCode, 2);
    EXPECT_TRUE(early.err.contains("os anexos anuais só são gerados com o 6º bimestre"))
        << early.err.toStdString();
    const CliRun run =
        albor8Cli({"--ini-dir", dir("demo"), "gerar", "--bimestre", "6", "--entidade", "1",
                   "--pasta", dir("saida"), "--arquivos", "29,30,31,32,33,35,36,37"});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    // Each file's expected count of CRLF lines and the XML file in the data folder it is written
    // from, which must still be there after the run.
    const struct {
        const char* file;
        int lines;
        const char* source;
    } files[] = {{"ANEXO29.TXT", 10, "LDOMETAS.XML"},  {"ANEXO30.TXT", 8, "LDOAVA.XML"},
                 {"ANEXO31.TXT", 6, "LDOCOMPARA.XML"}, {"ANEXO32.TXT", 7, "LDOPATR.XML"},
                 {"ANEXO33.TXT", 8, "LDOATIVOS.XML"},  {"ANEXO35.TXT", 5, "LDORENUNCIA.XML"},
                 {"ANEXO36.TXT", 11, "LDOMARGEM.XML"}, {"ANEXO37.TXT", 5, "LDORISCO.XML"}};
    // The data folder is asked from the CLI's own "caminho D" instead of being built by the test.
    const QString data = albor8Cli({"--ini-dir", dir("demo"), "caminho", "D"}).out.trimmed();
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        QFile written(dir("saida/") + f.file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll().count("\r\n"), f.lines);
        EXPECT_TRUE(run.out.contains(f.file));
        EXPECT_TRUE(QFile::exists(QDir(data).filePath(f.source)));
    }
}

TEST_F(Cli, HelpListsTheOptionsAndCommands) {
    const CliRun run = albor8Cli({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("--ini-dir PASTA"));
    EXPECT_TRUE(run.out.contains("caminho CODIGO"));
    EXPECT_EQ(albor8Cli({"caminho", "--help"}).exitCode, 0);
}

// A file that cannot be written ends the run with status 3, after the file list shows it as
// not completed; the delivery already there stays.
TEST_F(Cli, AFailingFileIsListedAndTheRunEndsWithStatus3) {
    ASSERT_EQ(albor8Cli({"demo", dir("demo")}).exitCode, 0);
    // A folder named REC0212S.TXT.tmp occupies the path where the new file is first written, so
    // creating it fails and the earlier REC0212S.TXT must stay untouched.
    QDir().mkpath(dir("saida/REC0212S.TXT.tmp"));  // where the new file would be written
    QFile earlier(dir("saida/REC0212S.TXT"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("ENTREGUE\r\n");
    earlier.close();

    const CliRun run = albor8Cli({"--ini-dir", dir("demo"), "gerar", "--bimestre", "2",
                                  "--entidade", "1", "--pasta", dir("saida"), "--arquivos", "REC"});
    EXPECT_EQ(run.exitCode, 3);
    // The file's output line holds its name, four tabs, "não concluído" and the reason; standard
    // error starts with the same reason.
    EXPECT_TRUE(run.out.startsWith(
        "REC0212S.TXT\t\t\t\tnão concluído (o arquivo anterior foi mantido): Não foi possível "
        "criar o arquivo " +
        dir("saida/REC0212S.TXT")))
        << run.out.toStdString();
    EXPECT_TRUE(run.err.startsWith("Não foi possível criar o arquivo")) << run.err.toStdString();
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "ENTREGUE\r\n");
}

}  // namespace

namespace {

// Every file the demo writes verifies clean but the managing units' (its posts overrun their
// field): "verificar" names its lines, and a package is refused while it is in the run.
TEST_F(Cli, VerificarAndThePackageSeeWhatTheRunLogged) {
    ASSERT_EQ(albor8Cli({"demo", dir("demo")}).exitCode, 0);
    QDir().mkpath(dir("saida"));
    const QStringList gerar = {"--ini-dir",  dir("demo"), "gerar",   "--bimestre", "2",
                               "--entidade", "1",         "--pasta", dir("saida"), "--arquivos"};
    // Generating every file with --pacote ends with status 1: A420212.TXT has layout problems, so
    // no ZIP is written.
    const CliRun all = albor8Cli(gerar + QStringList{"todos", "--pacote"});
    EXPECT_EQ(all.exitCode, 1) << all.out.toStdString() << all.err.toStdString();
    EXPECT_TRUE(
        all.err.contains("Pacote não gerado: arquivos com problemas de leiaute: "
                         "A420212.TXT"))
        << all.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir("saida/ENTREGA0212.ZIP")));

    const CliRun checked = albor8Cli({"verificar", dir("saida")});
    EXPECT_EQ(checked.exitCode, 1) << checked.err.toStdString();
    // A summary line holding " linha(s), " must be A420212.TXT's or end in "sem problemas"; any
    // other line must begin with A420212.TXT, so detail lines come from that file only.
    for (const QString& line : checked.out.split('\n', Qt::SkipEmptyParts)) {
        if (line.contains(" linha(s), "))
            EXPECT_TRUE(line.startsWith("A420212.TXT:") || line.endsWith("sem problemas"))
                << line.toStdString();
        else
            EXPECT_TRUE(line.startsWith("A420212.TXT:")) << line.toStdString();
    }
    // Each of these files must have its own summary line in the verification output.
    for (const char* file : {"REC0212S.TXT", "DES0212S.TXT", "DPF0212S.TXT", "EMP0212.TXT",
                             "LIC0212.TXT", "SUP0212.TXT", "A210212.TXT", "OBRAS.TXT"})
        EXPECT_TRUE(checked.out.contains(QString(file) + ": ")) << file;

    // With only REC, DES and EMP the package is written, yet the run still ends with status 1;
    // unzip -tq then tests the archive's integrity.
    const CliRun packed = albor8Cli(gerar + QStringList{"REC,DES,EMP", "--pacote"});
    EXPECT_EQ(packed.exitCode, 1) << packed.out.toStdString() << packed.err.toStdString();
    EXPECT_TRUE(packed.out.contains("Pacote gravado em")) << packed.out.toStdString();
    QProcess unzip;
    unzip.start("unzip", {"-tq", dir("saida/ENTREGA0212.ZIP")});
    ASSERT_TRUE(unzip.waitForFinished(-1));
    EXPECT_EQ(unzip.exitCode(), 0);

    // verificar refuses with status 2 both a log file and a path inside a folder that does not
    // exist.
    EXPECT_EQ(albor8Cli({"verificar", dir("saida/log_erro_REC0212S.dat")}).exitCode, 2);
    EXPECT_EQ(albor8Cli({"verificar", dir("nada/REC0212S.TXT")}).exitCode, 2);
}

}  // namespace
