// albor8-cli gerar: its words, its exit statuses and the file list it prints, on the demo
// installation.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <chrono>
#include <csignal>
#include <thread>

#include <unistd.h>

#include "annexes/standard_catalogue.h"
#include "cli/demo_command.h"
#include "cli/gerar_command.h"
#include "cli/gerar_options.h"
#include "cli/orva_command.h"
#include "courtdb/import_catalogue.h"
#include "installation/installation.h"
#include "installation/program_folder.h"
#include "platform/errors/error.h"
#include "platform/odbc/connection.h"
#include "platform/process/termination.h"
#include "support/scripted_generator.h"
#include "support/scripted_imports.h"

namespace albor::test {
namespace {

using Bodies = std::map<QString, ScriptedGenerator::Body>;

// Each case gives parseGerarOptions one faulty argument list and expects the exact complaint it
// returns. The final call shows that an empty complaint means the list was accepted and the
// options were filled.
TEST(GerarOptions, ComplaintsNameWhatIsWrong) {
    // Two files, REC and the annual annex 29, and one import keyed 05. The complaints list what is
    // available in this catalogue's order, as REC,29 and 05.
    const AnnexCatalogue catalogue = scriptedCatalogue({{"REC", {}}, {"29", {}}});
    const ImportCatalogue imports =
        scriptedImports({{"05", [](ImportContext&) { return ImportOutcome::done(0); }}});
    // Carries every required option, so cases built on it pass those checks. They reach the checks
    // on --arquivos, --importar, unknown options and the rule that something must be asked for.
    const QStringList base = {"--bimestre", "2", "--entidade", "1", "--pasta", "/tmp/x"};
    // Lists missing several options show which complaint wins. A bad value such as --bimestre 7 or
    // --entidade -1 is named before any missing option, and a missing --entidade or --fundo before
    // a missing --pasta.
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{}, "informe --bimestre N"},
        {{"--bimestre", "2", "--pasta", "/tmp"}, "informe --entidade E ou --fundo F"},
        {{"--bimestre", "2", "--fundo", "3"}, "informe --pasta DIR"},
        {{"--bimestre", "7"}, "--bimestre deve ser de 1 a 6"},
        {{"--bimestre"}, "--bimestre pede um valor"},
        {{"--entidade", "-1"}, "--entidade deve ser o número da entidade (0: consolidado)"},
        {{"--entidade", "1", "--fundo", "3"}, "informe --entidade ou --fundo, não ambos"},
        {base + QStringList{"--arquivos", "REC,DES"},
         "arquivo não disponível: DES (disponíveis: REC,29)"},
        {base + QStringList{"--arquivos", "29"},
         "os anexos anuais só são gerados com o 6º bimestre"},
        {base + QStringList{"--importar", "3"}, "importação não disponível: 3 (disponíveis: 05)"},
        {base + QStringList{"--depressa"}, "opção desconhecida: --depressa"},
        {base, "nada a gerar: informe --arquivos LISTA e/ou --importar LISTA"},
    };
    for (const auto& [args, complaint] : cases) {
        // Names the failing argument list in the test output, since a wrong complaint alone does
        // not say which case produced it.
        SCOPED_TRACE(args.join(' ').toStdString());
        // Fresh options for each case, so nothing parsed by an earlier case can carry into the
        // next.
        cli::GerarOptions options;
        EXPECT_EQ(cli::parseGerarOptions(args, catalogue, imports, options), complaint);
    }

    // An accepted list: "rec, 29" is split, trimmed and upper-cased to REC and 29, and import 5
    // becomes the catalogue's key 05. Annex 29 is allowed because the bimester is 6, --regeracao
    // leaves choices.original false, and --sim sets yes.
    cli::GerarOptions options;
    EXPECT_EQ(
        cli::parseGerarOptions({"--bimestre", "6", "--fundo", "3", "--pasta", "C:\\saida",
                                "--arquivos", "rec, 29", "--importar", "5", "--regeracao", "--sim"},
                               catalogue, imports, options),
        "");
    EXPECT_EQ(options.choices.bimestre, 6);
    EXPECT_TRUE(options.choices.fundo);
    EXPECT_EQ(options.choices.fundCode, "3");
    EXPECT_EQ(options.choices.files, (QSet<QString>{"REC", "29"}));
    EXPECT_EQ(options.choices.imports, QSet<QString>{"05"});
    EXPECT_FALSE(options.choices.original);
    EXPECT_TRUE(options.yes);
    // The Windows-style folder C:\saida comes back ending in a forward slash; only the ending is
    // checked.
    EXPECT_TRUE(options.choices.destinationFolder.endsWith('/'));
}

// The demo installation, with scripted generators in place of the real ones.
class GerarTest : public ::testing::Test {
  protected:
    // Builds a fresh demo installation inside the temporary folder with the demo command, printing
    // its log only if it fails. Then it points the process-wide program folder at it and creates
    // the output folder the runs write to.
    GerarTest() {
        QString text;
        QTextStream log(&text);
        EXPECT_EQ(cli::runDemoCommand({demo()}, log, log), 0) << text.toStdString();
        setProgramFolder(demo());
        QDir().mkpath(target());
    }
    // Clears the process-wide program folder so no later test runs against this fixture's removed
    // folder.
    ~GerarTest() override { setProgramFolder({}); }

    QString demo() const { return dir.path() + "/demo"; }
    QString target() const { return dir.path() + "/saida"; }

    // The second bimester's REC of entity 1, unless other words are given.
    int gerar(const Bodies& generators, QStringList args = {}) {
        // With no arguments, generates REC for bimester 2 and entity 1 into target().
        if (args.isEmpty())
            args = {"--bimestre", "2", "--entidade", "1", "--pasta", target(), "--arquivos", "REC"};
        // Clears both captured streams so each call's checks see only that call's output; the
        // empty import catalogue means only the scripted generators run.
        out.clear();
        err.clear();
        QTextStream o(&out), e(&err);
        return cli::runGerar(args, o, e, scriptedCatalogue(generators), ImportCatalogue({}));
    }

    // Removed with the fixture, so every test starts from its own demo installation and database.
    QTemporaryDir dir;
    QString out, err;
};

TEST_F(GerarTest, ExitStatusesTellSuccessErrorsAndRefusals) {
    // A generator that writes nothing still ends with status 0. The list line is tab-separated,
    // with the file name first and 2 in the second column, and it ends with its state, gerado.
    EXPECT_EQ(gerar({{"REC", [](AnnexFile&) {}}}), 0);
    EXPECT_TRUE(out.contains("REC0212S.TXT\t2\t")) << out.toStdString();
    EXPECT_TRUE(out.endsWith("\tgerado\n")) << out.toStdString();

    // One logged error gives status 1 and the summary Arquivos Gerados com Erro!, with the state
    // com erros. On its own line follows the path of the error log, written beside the file.
    EXPECT_EQ(gerar({{"REC", [](AnnexFile& f) { f.log("1", "", "X", 1); }}}), 1);
    EXPECT_TRUE(out.contains("Arquivos Gerados com Erro!"));
    EXPECT_TRUE(
        out.endsWith("\tcom erros\n  log de erros: " + target() + "/log_erro_REC0212S.dat\n"))
        << out.toStdString();

    // Fund 99 is not in the demo, so the run refuses with status 2 and only the warning on out. A
    // missing --pasta is refused by the option parser instead, with the complaint on err.
    const Bodies nothing = {{"REC", [](AnnexFile&) {}}};
    EXPECT_EQ(gerar(nothing,
                    {"--bimestre", "2", "--fundo", "99", "--pasta", target(), "--arquivos", "REC"}),
              2);
    EXPECT_EQ(out, "[Atenção] Fundo não Cadastrado!\n");
    EXPECT_EQ(gerar(nothing, {"--bimestre", "2", "--entidade", "1"}), 2);
    EXPECT_TRUE(err.contains("informe --pasta DIR"));
}

// Each refusal before the run, and the run's own refusal of an entity that does not exist.
TEST_F(GerarTest, RefusalsEndWithStatus2AndSayWhy) {
    const Bodies nothing = {{"REC", [](AnnexFile&) {}}};
    const QStringList rec = {"--bimestre", "2", "--arquivos", "REC"};
    // Entity 77 is not in the demo: the run itself refuses with status 2 and puts the warning on
    // out.
    EXPECT_EQ(gerar(nothing, rec + QStringList{"--entidade", "77", "--pasta", target()}), 2);
    EXPECT_EQ(out, "[Atenção] Entidade não Cadastrada!\n");

    // A folder that does not exist is refused with status 2 before anything is listed. err names
    // the folder with a trailing slash, and out stays empty.
    EXPECT_EQ(gerar(nothing, rec + QStringList{"--entidade", "1", "--pasta", target() + "/falta"}),
              2);
    EXPECT_TRUE(err.startsWith("albor8-cli: pasta não encontrada: " + target() + "/falta/"))
        << err.toStdString();
    EXPECT_EQ(out, "");

    // An empty program folder has no VORM.INI, so the run refuses with status 2. The fixture's
    // destructor resets the program folder afterwards.
    QTemporaryDir empty;
    setProgramFolder(empty.path());
    EXPECT_EQ(gerar(nothing), 2);
    EXPECT_TRUE(err.startsWith("albor8-cli: VORM.INI não encontrado em " + empty.path() + "/"))
        << err.toStdString();
}

TEST_F(GerarTest, AFailingFileIsListedBeforeTheErrorGoesOn) {
    // An earlier delivery under the very name the run will write, so the test can check that it
    // survives.
    QFile earlier(target() + "/REC0212S.TXT");
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("ENTREGUE\r\n");
    earlier.close();

    // The generator's FileError reaches the caller. Before that, the list gets a line with three
    // empty columns saying the file was not finished and the earlier file was kept.
    EXPECT_THROW(gerar({{"REC", [](AnnexFile&) { throw FileError("disco cheio"); }}}), FileError);
    EXPECT_EQ(out,
              "REC0212S.TXT\t\t\t\tnão concluído (o arquivo anterior foi mantido): disco "
              "cheio\n");
    // The earlier file's bytes are exactly as delivered: the failed run did not replace or
    // truncate it.
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "ENTREGUE\r\n");
}

// A termination signal while a file is written: the file is given up (nothing under its final
// name, nothing left beside it), the list says why, and the error carries the exit status.
TEST_F(GerarTest, ATerminationSignalGivesUpTheFileBeingWritten) {
    // Each record is the fixed 1 followed by a sequence number; five records are written before
    // the signal and five are attempted after it.
    const RecordLayout line("1", {field::fixed("1"), field::sequence()});
    const Bodies signalled = {{"REC", [&](AnnexFile& f) {
                                   for (int i = 0; i < 5; ++i)
                                       f.write(line, {});
                                   // raise delivers SIGTERM in this thread at once. The test
                                   // expects the run to end with process::Interrupted rather than
                                   // return normally.
                                   std::raise(SIGTERM);
                                   for (int i = 0; i < 5; ++i)
                                       f.write(line, {});
                               }}};
    try {
        gerar(signalled);
        ADD_FAILURE() << "the run went on";
    } catch (const process::Interrupted& stop) {
        // 143 is 128 plus SIGTERM's number 15, the usual status of a process ended by that signal.
        EXPECT_EQ(stop.exitStatus(), 143);
    }
    // Clears the termination state the signal left and puts SIGTERM and SIGINT back to their
    // default actions, so the next test does not start already interrupted.
    process::clearTermination();
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    // The output folder is empty: no file under its final name and no partial file beside it.
    EXPECT_EQ(QDir(target()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(out,
              "REC0212S.TXT\t\t\t\tnão concluído (o arquivo anterior foi mantido): Operação "
              "interrompida pelo sinal SIGTERM.\n");
}

// A termination signal while the engine runs a long statement cancels it: the run ends at once
// with the signal's status, the delivery already there (file and log) kept byte for byte.
TEST_F(GerarTest, ATerminationSignalCancelsTheStatementInProgress) {
    // Writes bytes as an earlier delivery under name in the output folder; the file is closed when
    // it leaves scope.
    const auto deliver = [&](const QString& name, const QByteArray& bytes) {
        QFile file(target() + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    deliver("REC0212S.TXT", "ENTREGUE\r\n");
    deliver("log_erro_REC0212S.dat", "LOG ENTREGUE\r\n");
    const RecordLayout line("1", {field::fixed("1"), field::sequence()});
    const Bodies slow = {{"REC", [&](AnnexFile& f) {
                              f.write(line, {});
                              // Another thread sends SIGTERM to the whole process 300 ms later,
                              // meant to arrive while the statement below is running. The jthread
                              // joins when the body leaves, even by exception.
                              std::jthread signaller([] {
                                  std::this_thread::sleep_for(std::chrono::milliseconds(300));
                                  kill(getpid(), SIGTERM);
                              });
                              // A statement counting to 300 million, meant to be still running in
                              // the engine when the signal arrives.
                              f.installation()
                                  .Conexao
                                  .query(
                                      "EXECUTE BLOCK RETURNS (N INTEGER) AS BEGIN N = 0; "
                                      "WHILE (N < 300000000) DO N = N + 1; SUSPEND; END")
                                  .next();
                          }}};
    try {
        gerar(slow);
        // Reached only if the statement finished and the run returned normally.
        ADD_FAILURE() << "the statement ran to its end";
    } catch (const process::Interrupted& stop) {
        EXPECT_EQ(stop.exitStatus(), 143);
    }
    process::clearTermination();
    // Puts SIGINT, SIGTERM, SIGHUP and SIGQUIT back to their default actions for the tests that
    // follow.
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        std::signal(signal, SIG_DFL);
    // Only the two earlier files remain, in QDir's default name order; that order ignores case, so
    // log_erro comes first.
    EXPECT_EQ(QDir(target()).entryList(QDir::Files),
              QStringList({"log_erro_REC0212S.dat", "REC0212S.TXT"}));
    // Both are compared byte for byte with what deliver wrote, so neither was truncated nor
    // replaced.
    for (const auto& [name, bytes] : {std::pair{"REC0212S.TXT", "ENTREGUE\r\n"},
                                      {"log_erro_REC0212S.dat", "LOG ENTREGUE\r\n"}}) {
        QFile file(target() + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytes) << name;
    }
    // The list still gets a line for the abandoned file, naming the signal as the reason.
    EXPECT_TRUE(
        out.contains("REC0212S.TXT\t\t\t\tnão concluído (o arquivo anterior foi mantido): "
                     "Operação interrompida pelo sinal SIGTERM.\n"))
        << out.toStdString();
}

}  // namespace
}  // namespace albor::test

namespace albor::test {
namespace {

// The demo court database's rows of a table, "|"-joined, in the order the statement gives.
QStringList courtRows(const QString& court, const QString& sql) {
    // Each call opens its own connection and reads what the runs have left in the database file.
    odbc::Connection db;
    db.open(court);
    auto statement = db.prepare(sql);
    statement.execute();
    QStringList rows;
    while (statement.next()) {
        QStringList values;
        // Every column goes through Value::toString. A column that reads as empty shows as nothing
        // between bars, as in several expected rows below.
        for (const Value& v : statement.row())
            values << v.toString();
        rows << values.join(u'|');
    }
    return rows;
}

TEST_F(GerarTest, ImportsWriteTheCourtDatabaseAndRefusedRowsEndWithStatus1) {
    // The court database the demo installation sets up; each fixture has its own copy inside its
    // temporary folder.
    const QString court = demo() + "/ORVA/orva.db";
    const QStringList imports = {"--bimestre", "2",      "--entidade", "1",
                                 "--pasta",    target(), "--importar", "05,06,07"};
    const ImportCatalogue entries = courtdb::standardImports();
    // Runs gerar with the standard files and imports, capturing out and err afresh each time.
    const auto gerarImports = [&](const QStringList& args) {
        out.clear();
        err.clear();
        QTextStream o(&out), e(&err);
        return cli::runGerar(args, o, e, standardCatalogue(), entries);
    };

    // Without --sim the first question is answered no: nothing is imported.
    EXPECT_EQ(gerarImports(imports), 2);
    EXPECT_TRUE(courtRows(court, "SELECT * FROM TABANEXO07MOVIMENTO").isEmpty());

    // With --sim every question is answered yes. Annex 07 gets one row per body numbered by SEQ
    // from 1, and 05 and 06 get the counts the demo's statements give.
    EXPECT_EQ(gerarImports(imports + QStringList{"--sim"}), 0) << out.toStdString();
    EXPECT_EQ(courtRows(court,
                        "SELECT bimreferencia, SEQ, codigo_poder, orgao FROM "
                        "TABANEXO07MOVIMENTO ORDER BY SEQ"),
              QStringList({"201202|1|1|PREFEITURA MUNICIPAL", "201202|2|2|CÂMARA MUNICIPAL"}));
    EXPECT_EQ(courtRows(court, "SELECT COUNT(*) FROM TABANEXO05MOVIMENTO"), QStringList{"25"});
    EXPECT_EQ(courtRows(court, "SELECT COUNT(*) FROM TABANEXO06MOVIMENTO"), QStringList{"43"});

    {
        // Rebuilds table 07 with a CHECK that refuses SEQ 2, plus one earlier row for the
        // bimester, so the next import fails on its second row. The connection closes at the
        // block's end, before the run.
        odbc::Connection db;
        db.open(court);
        db.execute("DROP TABLE TABANEXO07MOVIMENTO");
        db.execute(
            "CREATE TABLE TABANEXO07MOVIMENTO (bimreferencia VARCHAR(6), SEQ INTEGER CHECK "
            "(SEQ <> 2), codigo_poder TEXT, orgao TEXT, RPPInscritosExercAnt NUMERIC, "
            "RPPInscritosExercRef NUMERIC, RPPCancelados NUMERIC, RPPPagos NUMERIC, "
            "RPPAPagar NUMERIC, RPNPInscritosExercAnt NUMERIC, RPNPInscritos NUMERIC, "
            "RPNPLiquidados NUMERIC, RPNPCancelados NUMERIC, RPNPPagos NUMERIC, RPNPAPagar "
            "NUMERIC, SaldoTotalRestosPagar NUMERIC)");
        db.execute(
            "INSERT INTO TABANEXO07MOVIMENTO (bimreferencia, SEQ, orgao) VALUES "
            "('201202', 1, 'ANTERIOR')");
    }
    // A refused row gives status 1. The message names the refused SEQ, and the summary says
    // nothing of 07 was changed; the earlier row is still the only one.
    EXPECT_EQ(gerarImports({"--bimestre", "2", "--entidade", "1", "--pasta", target(), "--importar",
                            "07", "--sim"}),
              1);
    EXPECT_TRUE(
        out.contains("[Atenção] O banco do Orva recusou no Anexo 07 os registros (SEQ) "
                     "2.\nNada do Anexo 07 foi alterado: os valores anteriores do "
                     "bimestre foram mantidos.\n"))
        << out.toStdString();
    EXPECT_TRUE(
        out.endsWith("[ERRO] Arquivos Gerados com Erro!\n\nAnexo 07: não importado, o "
                     "banco do Orva recusou os registros (SEQ) 2; nada foi alterado\n"))
        << out.toStdString();
    EXPECT_EQ(courtRows(court, "SELECT SEQ, orgao FROM TABANEXO07MOVIMENTO"),
              QStringList{"1|ANTERIOR"});
}

// Every import that cannot run (here: its court table is missing) leaves the court database
// as it was, is told with the reason, lets the next import run, and ends the run with status 3.
TEST_F(GerarTest, AnImportThatCannotRunEndsWithStatus3AndTheOthersRun) {
    const QString court = demo() + "/ORVA/orva.db";
    // Each import, the bimester it runs with and the court table it writes. Annex 16 runs with the
    // 3rd bimester, and the table names keep their own case.
    const struct {
        const char* key;
        const char* bimestre;
        const char* table;
    } cases[] = {
        {"03", "2", "tabanexo03movimento"}, {"05", "2", "TABANEXO05MOVIMENTO"},
        {"06", "2", "TABANEXO06MOVIMENTO"}, {"07", "2", "TABANEXO07MOVIMENTO"},
        {"11", "2", "TABANEXO11MOVIMENTO"}, {"12", "2", "tabAnexo12ControlePercentualMinimo"},
        {"15", "2", "TABANEXO15MOVIMENTO"}, {"16", "3", "TABANEXO16MOVIMENTO"},
        {"26", "2", "TABANEXO26EXTRATOS"},
    };
    // Hides one table by renaming it to guardada and runs that import with one other. After
    // checking the outcome, it renames the table back so the next case starts from the full
    // database.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        {
            odbc::Connection db;
            db.open(court);
            db.execute(QStringLiteral("ALTER TABLE %1 RENAME TO guardada").arg(c.table));
        }
        // The companion import is 26, or 07 when 26 itself is the hidden one, so it never needs
        // the hidden table.
        const QString other = c.key == QStringLiteral("26") ? "07" : "26";
        // Row count of the hidden table before the run, to show the failed import did not write to
        // it under its new name.
        const QStringList before = courtRows(court, "SELECT COUNT(*) FROM guardada");
        out.clear();
        err.clear();
        QTextStream o(&out), e(&err);
        // Status 3 marks an import that could not run, set apart from status 1, which marks rows
        // the database refused.
        EXPECT_EQ(cli::runGerar({"--bimestre", c.bimestre, "--entidade", "1", "--pasta", target(),
                                 "--importar", QString(c.key) + "," + other, "--sim"},
                                o, e, standardCatalogue(), courtdb::standardImports()),
                  3)
            << out.toStdString();
        EXPECT_TRUE(out.contains("[Atenção] Nada do Anexo " + QString(c.key) +
                                 " do Orva foi alterado: o banco do Orva não tem a tabela " +
                                 c.table + ".\n"))
            << out.toStdString();
        EXPECT_TRUE(out.contains("[ERRO] Nem tudo foi gerado ou importado!\n"));
        EXPECT_TRUE(out.contains("Anexo " + other + ": importado, ")) << out.toStdString();
        EXPECT_EQ(courtRows(court, "SELECT COUNT(*) FROM guardada"), before);
        odbc::Connection db;
        db.open(court);
        db.execute(QStringLiteral("ALTER TABLE guardada RENAME TO %1").arg(c.table));
    }
}

// All nine imports on the demo's statements of the 2nd bimester (annex 16, semestral, with the
// 3rd): a few rows of each table, worked out from the demo's statements and each annex's map.
TEST_F(GerarTest, EveryImportWritesTheDemoStatements) {
    const QString court = demo() + "/ORVA/orva.db";
    // Runs the standard imports for one bimester with --sim, so every question is answered yes.
    const auto gerarImports = [&](const QString& bimestre, const QString& keys) {
        out.clear();
        err.clear();
        QTextStream o(&out), e(&err);
        return cli::runGerar({"--bimestre", bimestre, "--entidade", "1", "--pasta", target(),
                              "--importar", keys, "--sim"},
                             o, e, standardCatalogue(), courtdb::standardImports());
    };
    // All nine imports in one run; status 0 is required before the tables are read.
    ASSERT_EQ(gerarImports("2", "05,06,07,11,12,15,16,03,26"), 0) << out.toStdString();
    // Annex 16 waits for the 3rd bimester.
    EXPECT_EQ(courtRows(court, "SELECT * FROM TABANEXO16MOVIMENTO"), QStringList());
    // Bimester 3 then writes annex 16, with 201203 as its reference in the rows below.
    ASSERT_EQ(gerarImports("3", "16"), 0) << out.toStdString();

    // The Titular_Conta of each account in table 26, appended after a bar to the expected rows.
    const QString prefeitura = "|Prefeitura Municipal de São João das Palmeiras";
    // Each query with the rows it must give, worked out from the demo's statements; the comments
    // name what the picked fields read.
    const std::vector<std::pair<QString, QStringList>> expected = {
        // 03: the printed statement's months (VALOR13 is January) and forecast; fields 117 and
        // 118 read lines 5 and 4, field 3 line 45, field 26 is 0; May is not reached yet.
        {"SELECT anomes, campo, valor FROM tabanexo03movimento WHERE anomes IN ('012012', "
         "'042012', '052012', 'PA02') AND campo IN ('1', '117', '118', '26', '3') ORDER BY "
         "anomes, campo",
         {"012012|1|1343250", "012012|117|8200",  "012012|118|41300", "012012|26|0",
          "012012|3|1145740", "042012|1|1286150", "042012|117|7300",  "042012|118|42600",
          "042012|26|0",      "042012|3|1091770", "052012|1|0",       "052012|117|0",
          "052012|118|0",     "052012|26|0",      "052012|3|0",       "PA02|1|16350000",
          "PA02|117|95000",   "PA02|118|510000",  "PA02|26|0",        "PA02|3|13931280"}},
        // 03: thirteen passes of the 28 municipal fields; the state's fields 4 and 5 left out.
        {"SELECT COUNT(*), SUM(campo IN ('4', '5')) FROM tabanexo03movimento", {"364|0"}},
        // 11: panel 1 (1), a field without a line (5), panel 2 (8, Cancelado empty), panel 6
        // (14), panel 7 (20, Cancelado empty), panel 13 (57) and panel 14 (76).
        {"SELECT BimReferencia, Campo, Inicial, Atualizada, ateoBimestre, RPNP, Percentual, "
         "DespesasLiquidadasAteoBimestre, DespesasLiquidadasPercentual, Cancelado FROM "
         "TABANEXO11MOVIMENTO WHERE Campo IN (1, 5, 8, 14, 20, 57, 76) ORDER BY Campo",
         {"201202|1|1120000|1150000|461050|0|40.09|0|0|0", "201202|5|0|0|0|0|0|0|0|0",
          "201202|8|2650000|2700000|856900|0|31.74|0|0|",
          "201202|14|1900000|1950000|1890000|0|96.92|612300|31.4|0", "201202|20|0|0|18500|0|0|0|0|",
          "201202|57|0|0|22400|0|0|0|0|1150", "201202|76|0|0|84300|0|0|0|0|0"}},
        {"SELECT COUNT(*) FROM TABANEXO11MOVIMENTO", {"130"}},
        // 12: revenue lines (1, 10), expenditure groups 5, 80 and 81 (20, 37, 45), field 44,
        // and line 150 of group 9, which the main table's filter leaves out (46).
        {"SELECT bimreferencia, campo, inicial, previsao, ateobimestre, porcentagem, rpnp, "
         "LiquidadasAteoBimestre, PercentualLiquidadoAteoBimestre FROM TABANEXO12MOVIMENTO "
         "WHERE campo IN (1, 10, 20, 37, 44, 45, 46) ORDER BY campo",
         {"201202|1|1120000|1150000|461050|40.09|0|0|0",
          "201202|10|10150000|10426600|3358050|32.21|0|0|0",
          "201202|20|2050000|2120000|1985400|93.65|12300|648200|30.58",
          "201202|37|820000|860000|815300|94.8|6200|271600|31.58", "201202|44|0|0|0|0|0|0|0",
          "201202|45|1410000|1470000|1265100|86.06|14600|398000|27.07", "201202|46|0|0|0|0|0|0|0"}},
        {"SELECT bimreferencia, DESCRICAO, campo, Inscritos, CanceladosPrescritos, Pagos, "
         "Apagar, ParcelaConsideradanoLimite FROM tabAnexo12RNPInscritosDisponibilidadeCaixa "
         "ORDER BY rowid",
         {"201202|Inscritos em 2011|2|48300|1200|31500|15600|15600",
          "201202|Inscritos em 2010||12400|2100|6800|3500|3500",
          "201202|Total|7|60700|3300|38300|19100|19100"}},
        {"SELECT bimreferencia, DESCRICAO, campo, SaldoInicial, DespesaCusteada, SaldoFinal "
         "FROM tabAnexo12ControleRPNIDisponibilidadeCaixa ORDER BY rowid",
         {"201202|Restos a pagar cancelados ou prescritos em 2011|1|2800|1500|1300",
          "201202|Total|7|2800|1500|1300"}},
        {"SELECT bimreferencia, campo, SaldoInicial, DespesaCusteada, SaldoFinal FROM "
         "tabAnexo12ControlePercentualMinimo ORDER BY rowid",
         {"201202|1|9800|6500|3300", "201202|8|9800|6500|3300"}},
        // 15: RESTOS and TOTAL rounded to cents; 12 reads line 30, 13 and 15 line 60 (15 its
        // PREV_ATUAL), 18 line 90.
        {"SELECT bimreferencia, CAMPO, restosaPagar, ult12mes FROM TABANEXO15MOVIMENTO WHERE "
         "CAMPO IN (1, 3, 10, 12, 13, 15, 18) ORDER BY CAMPO",
         {"201202|1|38200|6654210.46", "201202|3|6100|921900.23", "201202|10|38200|6241910.36",
          "201202|12|0|13012600", "201202|13|0|7026804", "201202|15|0|54",
          "201202|18|0|784893.64"}},
        // 16: the 1st semester; the 2nd semester's empty column stays empty, line 90 is
        // missing (18), fields 30 to 39 read the pension scheme's statement (38: its total).
        {"SELECT bimreferencia, campo, SaldoExercAnt, SaldoAte1Quad, SaldoAte2Quad FROM "
         "TABANEXO16MOVIMENTO WHERE campo IN (1, 3, 8, 13, 14, 17, 18, 30, 38, 39) ORDER BY "
         "campo",
         {"201203|1|2450000|2312500|", "201203|3|1850000|1742500|", "201203|8|1320000|1410300|",
          "201203|13|1130000|902200|", "201203|14|12490000|13012600|",
          "201203|17|14988000|15615120|", "201203|18|0|0|0", "201203|30|3200000|3150000|3120000",
          "201203|38|1050000|909500|809200", "201203|39|12000|9500|8200"}},
        // 26: the Prefeitura's accounts with cash entries in March and April, once each; the
        // social assistance fund's account has no branch.
        {"SELECT BimReferencia, Banco, Agencia, Conta_Corrente, Descricao_Conta, Titular_Conta "
         "FROM TABANEXO26EXTRATOS ORDER BY Conta_Corrente",
         {"201202|001|0123|0001|Prefeitura - Movimento Geral" + prefeitura,
          "201202|104|0456|0002|FUNDEB - Remuneração do Magistério" + prefeitura,
          "201202|001|0123|0003|Fundo Municipal de Saúde - Atenção Básica" + prefeitura,
          "201202|237||0004|Fundo Municipal de Assistência Social" + prefeitura,
          "201202|001|0123|0007|Convênios com a União - Obras" + prefeitura}},
        {"SELECT idConta FROM TABANEXO26EXTRATOS ORDER BY idConta", {"1", "2", "3", "4", "5"}},
    };
    for (const auto& [sql, rows] : expected) {
        // Names the query in a failure, since several expectations have rows of the same shape.
        SCOPED_TRACE(sql.toStdString());
        EXPECT_EQ(courtRows(court, sql), rows);
    }
}

TEST_F(GerarTest, OrvaShowsAndSetsTheCourtDatabasePath) {
    const auto orva = [&](const QStringList& args) {
        out.clear();
        err.clear();
        QTextStream o(&out), e(&err);
        return cli::runOrvaCommand(args, o, e);
    };
    // With no arguments, the command prints a header starting [ORVA2012 and the current path,
    // which the demo points at its own database.
    EXPECT_EQ(orva({}), 0);
    EXPECT_TRUE(out.startsWith("[ORVA2012 ")) << out.toStdString();
    EXPECT_TRUE(out.endsWith("] Caminho=" + demo() + "/ORVA/orva.db\n")) << out.toStdString();

    // A copy whose name contains a semicolon; it must be stored and read back whole.
    const QString copy = demo() + "/ORVA/orva;2.db";
    ASSERT_TRUE(QFile::copy(demo() + "/ORVA/orva.db", copy));
    EXPECT_EQ(orva({"--caminho", copy}), 0);
    EXPECT_EQ(out, "Caminho gravado com sucesso!!!\n");
    EXPECT_EQ(orva({}), 0);
    EXPECT_TRUE(out.endsWith("] Caminho=" + copy + "\n")) << out.toStdString();

    // A path the imports could not use is not kept from the command line.
    EXPECT_EQ(orva({"--caminho", "/outro/orva.db"}), 2);
    EXPECT_EQ(out,
              "[Atenção] O arquivo \"/outro/orva.db\" não existe.\nGravar o caminho assim "
              "mesmo?\n  -> Não\n");
    EXPECT_EQ(orva({}), 0);
    EXPECT_TRUE(out.endsWith("] Caminho=" + copy + "\n")) << out.toStdString();

    // --caminho without a value is a usage error: status 2, with the usage on err.
    EXPECT_EQ(orva({"--caminho"}), 2);
    EXPECT_TRUE(err.contains("orva [--caminho CAMINHO]"));

    // Keeps VORM.INI's bytes to show that the refused value below wrote nothing.
    QFile settings(demo() + "/VORM.INI");
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray before = settings.readAll();
    settings.close();
    // A value with CR LF and a section header would add lines to the settings file. It is refused
    // with status 2, and the file's bytes stay as they were.
    EXPECT_EQ(orva({"--caminho", "/outro/orva.db\r\n[VORM]\r\nAno=1999"}), 2);
    EXPECT_EQ(out,
              "[Atenção] Nada foi gravado: o valor de Caminho contém uma quebra de linha, que não "
              "cabe no arquivo de configuração.\n");
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), before);
}

}  // namespace
}  // namespace albor::test
