// albor8-cli gerar: its words, its exit statuses and the file list it prints, on the demo
// installation.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <csignal>

#include "annexes/standard_catalogue.h"
#include "app/program_folder.h"
#include "cli/demo_command.h"
#include "cli/gerar_command.h"
#include "cli/gerar_options.h"
#include "cli/orva_command.h"
#include "platform/errors/error.h"
#include "platform/odbc/connection.h"
#include "platform/process/termination.h"
#include "support/scripted_generator.h"

namespace albor::test {
namespace {

using Bodies = std::map<QString, ScriptedGenerator::Body>;

TEST(GerarOptions, ComplaintsNameWhatIsWrong) {
    const AnnexCatalogue catalogue = scriptedCatalogue({{"REC", {}}, {"29", {}}});
    const std::vector<ImportEntry> imports = {{"05", {}}};
    const QStringList base = {"--bimestre", "2", "--entidade", "1", "--pasta", "/tmp/x"};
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
        {base + QStringList{"--importar", "3"}, "importação não disponível: 3"},
        {base + QStringList{"--depressa"}, "opção desconhecida: --depressa"},
        {base, "nada a gerar: informe --arquivos LISTA e/ou --importar LISTA"},
    };
    for (const auto& [args, complaint] : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        cli::GerarOptions options;
        EXPECT_EQ(cli::parseGerarOptions(args, catalogue, imports, options), complaint);
    }

    cli::GerarOptions options;
    EXPECT_EQ(
        cli::parseGerarOptions({"--bimestre", "6", "--fundo", "3", "--pasta", "C:\\saida",
                                "--arquivos", "rec, 29", "--importar", "5", "--regeracao", "--sim"},
                               catalogue, imports, options),
        "");
    EXPECT_EQ(options.choices.bimestre, 6);
    EXPECT_TRUE(options.choices.fundo);
    EXPECT_EQ(options.choices.edfundo, "3");
    EXPECT_EQ(options.choices.files, (QSet<QString>{"REC", "29"}));
    EXPECT_EQ(options.choices.imports, QSet<QString>{"05"});
    EXPECT_FALSE(options.choices.original);
    EXPECT_TRUE(options.yes);
    EXPECT_TRUE(options.choices.edtLocal.endsWith('/'));
}

// The demo installation, with scripted generators in place of the real ones.
class GerarTest : public ::testing::Test {
  protected:
    GerarTest() {
        QString text;
        QTextStream log(&text);
        EXPECT_EQ(cli::runDemoCommand({demo()}, log, log), 0) << text.toStdString();
        setProgramFolder(demo());
        QDir().mkpath(target());
    }
    ~GerarTest() override { setProgramFolder({}); }

    QString demo() const { return dir.path() + "/demo"; }
    QString target() const { return dir.path() + "/saida"; }

    // The second bimester's REC of entity 1, unless other words are given.
    int gerar(const Bodies& generators, QStringList args = {}) {
        if (args.isEmpty())
            args = {"--bimestre", "2", "--entidade", "1", "--pasta", target(), "--arquivos", "REC"};
        out.clear();
        err.clear();
        QTextStream o(&out), e(&err);
        return cli::runGerar(args, o, e, scriptedCatalogue(generators), {});
    }

    QTemporaryDir dir;
    QString out, err;
};

TEST_F(GerarTest, ExitStatusesTellSuccessErrorsAndRefusals) {
    EXPECT_EQ(gerar({{"REC", [](AnnexFile&) {}}}), 0);
    EXPECT_TRUE(out.contains("REC0212S.TXT\t2\t")) << out.toStdString();
    EXPECT_TRUE(out.endsWith("\tgerado\n")) << out.toStdString();

    EXPECT_EQ(gerar({{"REC", [](AnnexFile& f) { f.log("1", "", "X", 1); }}}), 1);
    EXPECT_TRUE(out.contains("Arquivos Gerados com Erro!"));
    EXPECT_TRUE(
        out.endsWith("\tcom erros\n  log de erros: " + target() + "/log_erro_REC0212S.dat\n"))
        << out.toStdString();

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
    EXPECT_EQ(gerar(nothing, rec + QStringList{"--entidade", "77", "--pasta", target()}), 2);
    EXPECT_EQ(out, "[Atenção] Entidade não Cadastrada!\n");

    EXPECT_EQ(gerar(nothing, rec + QStringList{"--entidade", "1", "--pasta", target() + "/falta"}),
              2);
    EXPECT_TRUE(err.startsWith("albor8-cli: pasta não encontrada: " + target() + "/falta/"))
        << err.toStdString();
    EXPECT_EQ(out, "");

    QTemporaryDir empty;
    setProgramFolder(empty.path());
    EXPECT_EQ(gerar(nothing), 2);
    EXPECT_TRUE(err.startsWith("albor8-cli: VORM.INI não encontrado em " + empty.path() + "/"))
        << err.toStdString();
}

TEST_F(GerarTest, AFailingFileIsListedBeforeTheErrorGoesOn) {
    QFile earlier(target() + "/REC0212S.TXT");
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("ENTREGUE\r\n");
    earlier.close();

    EXPECT_THROW(gerar({{"REC", [](AnnexFile&) { throw FileError("disco cheio"); }}}), FileError);
    EXPECT_EQ(out,
              "REC0212S.TXT\t\t\t\tnão concluído (o arquivo anterior foi mantido): disco "
              "cheio\n");
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "ENTREGUE\r\n");
}

// A termination signal while a file is written: the file is given up (nothing under its final
// name, nothing left beside it), the list says why, and the error carries the exit status.
TEST_F(GerarTest, ATerminationSignalGivesUpTheFileBeingWritten) {
    const RecordLayout line("1", {field::fixed("1"), field::sequence()});
    const Bodies signalled = {{"REC", [&](AnnexFile& f) {
                                   for (int i = 0; i < 5; ++i)
                                       f.write(line, {});
                                   std::raise(SIGTERM);
                                   for (int i = 0; i < 5; ++i)
                                       f.write(line, {});
                               }}};
    try {
        gerar(signalled);
        ADD_FAILURE() << "the run went on";
    } catch (const process::Interrupted& stop) {
        EXPECT_EQ(stop.exitStatus(), 143);
    }
    process::clearTermination();
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    EXPECT_EQ(QDir(target()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(out,
              "REC0212S.TXT\t\t\t\tnão concluído (o arquivo anterior foi mantido): Operação "
              "interrompida pelo sinal SIGTERM.\n");
}

}  // namespace
}  // namespace albor::test

namespace albor::test {
namespace {

// The demo court database's rows of a table, "|"-joined, in the order the statement gives.
QStringList courtRows(const QString& court, const QString& sql) {
    odbc::Connection db;
    db.open(court);
    auto statement = db.prepare(sql);
    statement.execute();
    QStringList rows;
    while (statement.next()) {
        QStringList values;
        for (const Value& v : statement.row())
            values << v.toString();
        rows << values.join(u'|');
    }
    return rows;
}

TEST_F(GerarTest, ImportsWriteTheCourtDatabaseAndRefusedRowsEndWithStatus1) {
    const QString court = demo() + "/ORVA/orva.db";
    const QStringList imports = {"--bimestre", "2",      "--entidade", "1",
                                 "--pasta",    target(), "--importar", "05,06,07"};
    const std::vector<ImportEntry> entries = availableImports();
    const auto gerarImports = [&](const QStringList& args) {
        out.clear();
        err.clear();
        QTextStream o(&out), e(&err);
        return cli::runGerar(args, o, e, standardCatalogue(), entries);
    };

    // Without --sim the first question is answered no: nothing is imported.
    EXPECT_EQ(gerarImports(imports), 2);
    EXPECT_TRUE(courtRows(court, "SELECT * FROM TABANEXO07MOVIMENTO").isEmpty());

    EXPECT_EQ(gerarImports(imports + QStringList{"--sim"}), 0) << out.toStdString();
    EXPECT_EQ(courtRows(court,
                        "SELECT bimreferencia, SEQ, codigo_poder, orgao FROM "
                        "TABANEXO07MOVIMENTO ORDER BY SEQ"),
              QStringList({"201202|1|1|PREFEITURA MUNICIPAL", "201202|2|2|CÂMARA MUNICIPAL"}));
    EXPECT_EQ(courtRows(court, "SELECT COUNT(*) FROM TABANEXO05MOVIMENTO"), QStringList{"25"});
    EXPECT_EQ(courtRows(court, "SELECT COUNT(*) FROM TABANEXO06MOVIMENTO"), QStringList{"43"});

    {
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
    }
    EXPECT_EQ(gerarImports({"--bimestre", "2", "--entidade", "1", "--pasta", target(), "--importar",
                            "07", "--sim"}),
              1);
    EXPECT_TRUE(
        out.contains("[Atenção] O banco do Orva recusou no Anexo 07 os registros (SEQ) 2, "
                     "que não foram gravados!!!\n"))
        << out.toStdString();
    EXPECT_EQ(courtRows(court, "SELECT SEQ, orgao FROM TABANEXO07MOVIMENTO"),
              QStringList{"1|PREFEITURA MUNICIPAL"});
}

TEST_F(GerarTest, OrvaShowsAndSetsTheCourtDatabasePath) {
    const auto orva = [&](const QStringList& args) {
        out.clear();
        err.clear();
        QTextStream o(&out), e(&err);
        return cli::runOrvaCommand(args, o, e);
    };
    EXPECT_EQ(orva({}), 0);
    EXPECT_TRUE(out.startsWith("[ORVA2012 ")) << out.toStdString();
    EXPECT_TRUE(out.endsWith("] Caminho=" + demo() + "/ORVA/orva.db\n")) << out.toStdString();

    EXPECT_EQ(orva({"--caminho", "/outro/orva;2.db"}), 0);
    EXPECT_EQ(out, "Caminho gravado com sucesso!!!\n");
    EXPECT_EQ(orva({}), 0);
    EXPECT_TRUE(out.endsWith("] Caminho=/outro/orva;2.db\n")) << out.toStdString();

    EXPECT_EQ(orva({"--caminho"}), 2);
    EXPECT_TRUE(err.contains("orva [--caminho CAMINHO]"));
}

}  // namespace
}  // namespace albor::test
