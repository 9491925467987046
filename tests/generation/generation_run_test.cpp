/*
 * Drives GenerationRun::gerarClick end to end against a fresh year database in a temporary folder.
 * Scripted generators, imports and message boxes play the annex bodies and the user. Each test
 * arranges rows and GeneratorChoices and declares the boxes it expects through ScriptedMessages.
 * It then checks the outcome, the generator and import calls noted in calls, the progress counts
 * and the window's focus and lock events. The fixture's installation maps the code "TD" to the
 * TABDEF folder holding the court revenue table, and every other code to ARQ2012.
 */
#include "generation/generation_run.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "dbbuild/year_database.h"
#include "generation/folder_lock.h"
#include "generation/memory_file_list.h"
#include "installation/installation.h"
#include "platform/errors/error.h"
#include "support/scripted_generator.h"
#include "support/scripted_imports.h"
#include "support/scripted_messages.h"

using namespace albor;
using albor::ui::Button;
using albor::ui::Icon;
using Bodies = std::map<QString, test::ScriptedGenerator::Body>;

namespace {

// The window's side of a run, as the run drives it.
struct RecordedWindow : RunWindow {
    // Window calls in the order the run made them, compared whole by the tests.
    QStringList events;
    void focus(RunControl c) override {
        // The fund code control is noted as "focus edfundo" and every other control as "focus
        // edtLocal".
        events << (c == RunControl::fundCode ? "focus edfundo" : "focus edtLocal");
    }
    void lock() override { events << "lock"; }
    void unlock() override { events << "unlock"; }
};

// runMaximum stays -1 until the run sets it. runSteps is never reset by the fixture, so it adds up
// across runs in one test.
struct RecordedProgress : NoProgress {
    int runMaximum = -1, runSteps = 0;
    void setRunMaximum(int m) override { runMaximum = m; }
    void stepRun() override { ++runSteps; }
};

// A one-row revenue table written to TABDEF/CODRE_TCE_QZ.XML by the fixture, where the "TD" code
// of the installation points.
const QByteArray kCourtTable =
    "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
    "<FIELD attrname=\"CODRE\" fieldtype=\"string\" WIDTH=\"8\"/><FIELD attrname=\"NOMRE\" "
    "fieldtype=\"string\" WIDTH=\"100\"/><FIELD attrname=\"MOV\" fieldtype=\"string\" WIDTH=\"1\"/>"
    "</FIELDS><PARAMS/></METADATA><ROWDATA><ROW CODRE=\"11120200\" NOMRE=\"IPTU\" MOV=\"1\"/>"
    "</ROWDATA></DATAPACKET>";

struct GenerationRunTest : ::testing::Test {
    QTemporaryDir dir;
    // Declared after dir so the folder exists before the database is made in it; the member order
    // matters.
    dbbuild::YearDatabase db = dbbuild::YearDatabase::fresh(dir);
    test::ScriptedMessages messages;
    MemoryFileList list;
    RecordedProgress progress;
    RecordedWindow window;
    // The lambda captures this and reads dir, which is constructed earlier because it is declared
    // first.
    Installation installation{messages, {}, [this](const QString& code) {
                                  if (code == u"TD")
                                      return dir.path() + "/TABDEF/";
                                  return dir.path() + "/ARQ2012/";
                              }};
    QStringList calls;  // generators and imports in the order the run called them
    GeneratorChoices choices;

    // Seeds year 2012 and company 1. Entity 2 has a null court code and fund 4 an empty one, so
    // the refusal cases can reach them. Fund 3 has code 0301.
    GenerationRunTest() {
        QDir(dir.path()).mkpath("TABDEF");
        QDir(dir.path()).mkpath("ARQ2012");
        QFile f(dir.path() + "/TABDEF/CODRE_TCE_QZ.XML");
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kCourtTable);
        f.close();
        // MEXER 2012 with bimester 2 is where the names such as REC0212S.TXT come from; tests set
        // MEXER to 2014 to skip the yearly checks.
        db.insert("CADCLI", {{"MEXER", 2012}, {"EMPRESA", 1}, {"CGC", "12345678000190"}});
        db.rows("TABEMPRESA", {"EMPRESA", "NOME", "COD_TCE"},
                {{1, "PREFEITURA MUNICIPAL", "0101"}, {2, "CÂMARA MUNICIPAL", Value()}});
        db.rows("CADFUNDO", {"FUNDO", "NOMEFUNDO", "COD_TCE"},
                {{3, "FUNDO DE SAÚDE", "0301"}, {4, "FUNDO SEM CÓDIGO", ""}});
        choices.entidade = 1;
        choices.bimestre = 2;
        choices.destinationFolder = dir.path() + "/";
        // The run reads the rows through this connection, so it must be open before any test calls
        // run().
        installation.Conexao.open(db.params());
    }

    // Generators that note their calls with the inputs they saw.
    Bodies recorders(const QStringList& keys) {
        // Each generator appends key:empresa:codorgao, so tests can check both the call order and
        // the inputs each generator received.
        Bodies bodies;
        for (const QString& key : keys)
            bodies[key] = [this, key](AnnexFile& f) {
                calls << key + ":" + f.inputs().empresa + ":" + f.inputs().codorgao;
            };
        return bodies;
    }

    // Every call builds a new GenerationRun. Only the fixture members (database, list, progress,
    // window, messages, calls) carry state from one run to the next.
    GenerationRun::Outcome run(const Bodies& generators = {},
                               std::vector<ImportEntry> imports = {}) {
        const AnnexCatalogue catalogue = test::scriptedCatalogue(generators);
        std::map<QString, test::ImportRun> runs;
        // Imports are keyed by their key, so a later entry with the same key replaces the earlier
        // one.
        for (const ImportEntry& i : imports)
            runs[i.key] = i.run;
        GenerationRun r({installation, catalogue, messages, list, progress, window},
                        test::scriptedImports(runs));
        return r.gerarClick(choices);
    }
};

}  // namespace

// Each refusal must show its warning, focus the named control or none, and call no generator.
TEST_F(GenerationRunTest, RefusalsShowTheirMessageAndFocus) {
    struct Case {
        const char* name;
        std::function<void(GenerationRunTest&)> arrange;
        QString message;
        QStringList windowEvents;
    } cases[] = {
        {"blank fund",
         [](auto& t) {
             // A code of blanks counts as no fund at all, not as an unknown one.
             t.choices.fundo = true;
             t.choices.fundCode = "  ";
         },
         "Informe o Fundo!",
         {"focus edfundo"}},
        {"unknown fund",
         [](auto& t) {
             t.choices.fundo = true;
             t.choices.fundCode = "9";
         },
         "Fundo não Cadastrado!",
         {"focus edfundo"}},
        {"no folder",
         [](auto& t) { t.choices.destinationFolder = ""; },
         "Caminho onde os Arquivos serão gerados Obrigatório!",
         {"focus edtLocal"}},
        {"entity without court code",
         [](auto& t) { t.choices.entidade = 2; },
         "Código do Orgão TCE/QZ não definido para a entidade CÂMARA MUNICIPAL!",
         {}},
        {"fund without court code",
         [](auto& t) {
             t.choices.fundo = true;
             t.choices.fundCode = "4";
         },
         "Código do Orgão TCE/QZ não definido para o Fundo FUNDO SEM CÓDIGO!\rClique no botão "
         "Fundos e defina!!!",
         {}},
    };
    // choices is rebuilt each pass because every arrange step changes it. calls is never cleared,
    // so it must stay empty across all cases.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        choices = GeneratorChoices{};
        choices.entidade = 1;
        choices.bimestre = 2;
        choices.destinationFolder = dir.path() + "/";
        choices.files = {"REC"};
        window.events.clear();
        c.arrange(*this);
        // The expected box is declared before the run, which consumes it when it is shown.
        messages.expectWarning(c.message);
        EXPECT_EQ(run(recorders({"REC"})), GenerationRun::Outcome::Refused);
        EXPECT_EQ(window.events, c.windowEvents);
        EXPECT_TRUE(calls.isEmpty());
        messages.verifyAllShown();
    }
}

// A carried-over commitment needs both a function code and an economic category. Each missing one
// is refused with its own warning, function first.
TEST_F(GenerationRunTest, CarriedOverCommitmentsNeedFunctionAndCategory) {
    db.rows("DESDIS", {"FICHA", "BALCO"}, {{10, "32110000"}});
    db.rows("DESPES", {"PKEMP", "FICHA", "CFPRO_ANT", "CATEC_ANT"},
            {{1, 10, Value(), "3.3.90.30"}});
    messages.expectWarning("Existem empenhos de Restos à Pagar sem a Funcional!!!");
    EXPECT_EQ(run(), GenerationRun::Outcome::Refused);
    messages.verifyAllShown();

    // Fills the function and clears the category, so the second check is reached.
    db.connection().execute("UPDATE DESPES SET CFPRO_ANT = '04.122.0001.2001', CATEC_ANT = NULL");
    messages.expectWarning("Existem empenhos de Restos à Pagar sem a Categoria Econômica!!!");
    EXPECT_EQ(run(), GenerationRun::Outcome::Refused);
}

// Payments marked "S" up to the end of the bimester, with no allocation row, are listed by company
// and ORDPGSEQ for both entities. The later payment, the "N" one and the allocated one are not
// listed.
TEST_F(GenerationRunTest, PaymentsWithoutCommitmentsStopTheRun) {
    db.rows("ORDPAG", {"ORDPG", "ORDPGSEQ", "EMPRESA", "COMP", "DTPAG"},
            {{1, 11, 1, "S", QDate(2012, 4, 30)},
             {2, 12, 2, "S", QDate(2012, 3, 1)},
             {3, 13, 1, "S", QDate(2012, 5, 1)},    // after the bimester
             {4, 14, 1, "N", QDate(2012, 3, 1)},    // not a commitment payment
             {5, 15, 1, "S", QDate(2012, 3, 2)}});  // allocated below
    // The allocation for ORDPG 5 is what keeps sequence 15 out of the message.
    db.rows("RATEIO_PAGAMENTO", {"ORDPG", "PKEMP", "VALOR"}, {{5, 1, dbbuild::money("1.00")}});
    messages.expect(
        {.title = "Geração Interrompida!!!",
         .text = "Foram encontrados alguns pagamentos sem especifica\u00e7\u00e3o do "
                 "empenho!\rEntre no "
                 "módulo contas, no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - "
                 "\"6-Efetuar Rateio dos cheques p/ empenhos\"\rPode haver problema com as "
                 "seguintes Ordens de Pagamento: \r'EMPRESA: 1 OP:11';'EMPRESA: 2 OP:12';\r"
                 "Portanto, verifique se não há algo de errado com os movimentos dessas Ordens de "
                 "Pagamento.",
         .icon = Icon::Error});
    EXPECT_EQ(run(), GenerationRun::Outcome::Refused);
}

// In bimester 6 of 2012 a missing goal dataset refuses the run with an error box titled after the
// annex; here the box expected is annex 29's.
TEST_F(GenerationRunTest, BudgetGuidelineFilesMustExistUpTo2013) {
    choices.bimestre = 6;
    choices.files = {"30", "29"};
    messages.expect({.title = "Anexo 29",
                     .text = "Metas Fiscais da LDO não encontrada.\rMódulo PPA/LDO - Digitação da "
                             "LDO - Aba Metas Fiscais",
                     .icon = Icon::Error});
    EXPECT_EQ(run(recorders({"29", "30"})), GenerationRun::Outcome::Refused);
    messages.verifyAllShown();

    // From 2014 the datasets are not asked for, and annex 30 runs before 29 whatever the tick
    // order.
    db.connection().execute("UPDATE CADCLI SET MEXER = 2014");
    messages.expectRunSuccess("ANEXO30.TXT: gerado\rANEXO29.TXT: gerado");
    EXPECT_EQ(run(recorders({"29", "30"})), GenerationRun::Outcome::Success);
    EXPECT_EQ(calls, QStringList({"30:1:0101", "29:1:0101"}));  // 30 before 29
}

// Each annual box ticked alone, its dataset file missing: an error box titled with the
// annex's caption; in 2014 none of them is asked for.
TEST_F(GenerationRunTest, EveryBudgetGuidelineFileIsRequiredUpTo2013) {
    // One row per annual annex: its key, the box title and the text naming where the data is typed
    // in.
    const struct {
        const char* key;
        const char* title;
        const char* text;
    } cases[] = {
        {"29", "Anexo 29",
         "Metas Fiscais da LDO não encontrada.\rMódulo PPA/LDO - Digitação da LDO - Aba Metas "
         "Fiscais"},
        {"30", "Anexo 30",
         "\"Avaliação de Cumprimento de Metas Fiscais do Exercício Anterior\" não encontrada.\r"
         "Módulo PPA/LDO - Digitação da LDO - Aba Avaliação"},
        {"31", "Anexo 31",
         "\"Metas Fiscais Atuais comparadas com as Fixadas nos Três Exercícios Anteriores\" não "
         "encontrada.\rMódulo PPA/LDO - Digitação da LDO - Aba Comparadas"},
        {"32", "Anexo 32",
         "\"Evolução do Patrimônio Líquido\" não encontrado\rMódulo PPA/LDO - Digitação da LDO "
         "- Aba Patrimônio"},
        {"33", "Anexo 33",
         "\"Origem e Aplicação dos Recursos Obtidos com Alienação de Bens\" não encontrado\r"
         "Módulo PPA/LDO - Digitação da LDO - Aba Alienação Ativos"},
        {"35", "Anexo 35",
         "\"Estimativa e Compensação da Renúncia de Receita\" não encontrada\rMódulo PPA/LDO - "
         "Digitação da LDO - Aba Renúncia Receita"},
        {"36", "Anexo 36",
         "\"Margem de Expansão das Despesas Obrigatórias de Caráter Continuado\" não "
         "encontrada\rMódulo PPA/LDO - Digitação da LDO - Aba Margem"},
        {"37", "Anexo 37",
         "\"Demonstrativo de Riscos e Providências\" não encontrada\rMódulo PPA/LDO - "
         "Digitação da LDO - Aba Riscos"},
    };
    choices.bimestre = 6;
    QStringList all;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        all << c.key;
        // Each annex is ticked alone so that its own box is the one shown.
        choices.files = {c.key};
        messages.expect({.title = c.title, .text = c.text, .icon = Icon::Error});
        EXPECT_EQ(run(recorders({c.key})), GenerationRun::Outcome::Refused);
        messages.verifyAllShown();
        EXPECT_TRUE(calls.isEmpty());
    }

    db.connection().execute("UPDATE CADCLI SET MEXER = 2014");
    // All annexes at once in 2014: the summary lists the files from ANEXO37 down to ANEXO29.
    choices.files = QSet<QString>(all.begin(), all.end());
    messages.expectRunSuccess(
        "ANEXO37.TXT: gerado\rANEXO36.TXT: gerado\rANEXO35.TXT: gerado\rANEXO33.TXT: "
        "gerado\rANEXO32.TXT: gerado\rANEXO31.TXT: gerado\rANEXO30.TXT: "
        "gerado\rANEXO29.TXT: gerado");
    EXPECT_EQ(run(recorders(all)), GenerationRun::Outcome::Success);
    EXPECT_EQ(calls.size(), all.size());
}

// Nothing to do is refused after the checks, as the command line refuses it: a run that did
// nothing never reports a success.
TEST_F(GenerationRunTest, NothingTickedIsRefused) {
    // An empty selection is refused without touching the window or adding a file row.
    messages.expectWarning(
        "Nenhum arquivo ou importação marcado!\rMarque os anexos a gerar ou a importar.");
    EXPECT_EQ(run(), GenerationRun::Outcome::Refused);
    EXPECT_TRUE(window.events.isEmpty());
    EXPECT_TRUE(list.rows().empty());
}

TEST_F(GenerationRunTest, FixedOrderAndSemestralAnnex16) {
    // Ticks are given out of order to show the fixed order: generators A21, DES, REC, OBRAS, then
    // imports ascending by annex.
    choices.files = {"REC", "DES", "OBRAS", "A21"};
    choices.imports = {"26", "16", "05", "03"};
    const Bodies generators = recorders({"REC", "OBRAS", "DES", "A21"});
    std::vector<ImportEntry> imports;
    for (const char* key : {"26", "16", "05", "03"})
        imports.push_back({.key = key, .run = [this, key](ImportContext&) {
                               calls << key;
                               // done(2) becomes "2 linhas gravadas" in the summary.
                               return ImportOutcome::done(2);
                           }});
    // Annex 16 is skipped in bimester 2 as semestral, which turns the summary into a warning while
    // the other imports still run.
    messages.expect({.title = "Atenção",
                     .text = "Nem todos os anexos marcados foram importados.\r\rA210212.TXT: "
                             "gerado\rDES0212S.TXT: gerado\rREC0212S.TXT: gerado\rOBRAS.TXT: "
                             "gerado\rAnexo 03: importado, 2 linhas gravadas\rAnexo 05: "
                             "importado, 2 linhas gravadas\rAnexo 16: não importado: o Anexo 16 "
                             "é semestral, importado só no 3º e no 6º bimestre\rAnexo 26: "
                             "importado, 2 linhas gravadas",
                     .icon = Icon::Warning});
    run(generators, imports);
    EXPECT_EQ(calls, QStringList({"A21:1:0101", "DES:1:0101", "REC:1:0101", "OBRAS:1:0101", "03",
                                  "05", "26"}));
    // The maximum of 7 is four files plus the three imports that ran; annex 16 is not counted
    // while it is skipped.
    EXPECT_EQ(progress.runMaximum, 7);
    EXPECT_EQ(progress.runSteps, 7);

    calls.clear();
    // Bimester 3 brings annex 16 in, so the maximum becomes 8. runSteps is not checked because it
    // keeps the first run's count.
    choices.bimestre = 3;
    messages.expectRunSuccess(
        "A210312.TXT: gerado\rDES0312S.TXT: gerado\rREC0312S.TXT: gerado\rOBRAS.TXT: "
        "gerado\rAnexo 03: importado, 2 linhas gravadas\rAnexo 05: importado, 2 linhas "
        "gravadas\rAnexo 16: importado, 2 linhas gravadas\rAnexo 26: importado, 2 linhas gravadas");
    run(generators, imports);
    EXPECT_TRUE(calls.contains("16"));
    EXPECT_EQ(progress.runMaximum, 8);
}

TEST_F(GenerationRunTest, ConsolidatedTakesTheMunicipalitysOwnEntityAndFundItsCode) {
    // Entity 0 reaches the generator as company 0, with entity 1's court code 0101; a ticked fund
    // 3 replaces the code with 0301.
    choices.entidade = 0;
    choices.files = {"REC"};
    messages.expectRunSuccess("REC0212S.TXT: gerado");
    run(recorders({"REC"}));
    choices.fundo = true;
    choices.fundCode = "3";
    messages.expectRunSuccess("REC0212S.TXT: gerado");
    run(recorders({"REC"}));
    EXPECT_EQ(calls, QStringList({"REC:0:0101", "REC:0:0301"}));
}

TEST_F(GenerationRunTest, LoggedErrorsTurnTheOutcomeAndAFailingGeneratorUnlocks) {
    choices.files = {"REC", "DES"};
    // A generator that logs an error makes its file a created-with-errors row and the outcome
    // WithErrors, while the other file stays Generated.
    const Bodies generators = {
        {"DES", [](AnnexFile& f) { f.log("1", "", "X", CampoVazio); }},
        {"REC", [](AnnexFile&) {}},
    };
    messages.expect({.title = "ERRO",
                     .text = "Arquivos Gerados com Erro!\r\rDES0212S.TXT: gerado com erros (veja o "
                             "log de erros)\rREC0212S.TXT: gerado",
                     .icon = Icon::Error});
    EXPECT_EQ(run(generators), GenerationRun::Outcome::WithErrors);
    // Rows follow the generation order, so DES is row 0 and REC row 1.
    ASSERT_EQ(list.rows().size(), 2u);
    EXPECT_EQ(list.rows()[0].state, FileState::CreatedWithErrors);
    EXPECT_EQ(list.rows()[1].state, FileState::Generated);

    window.events.clear();
    choices.files = {"REC"};
    // A generator's FileError leaves gerarClick uncaught, yet the window is unlocked after having
    // been locked.
    EXPECT_THROW(run({{"REC", [](AnnexFile&) { throw FileError("disco cheio"); }}}), FileError);
    EXPECT_EQ(window.events, QStringList({"lock", "unlock"}));
}

// Every way an import can end, in one run: what was not done never reads as a success, an
// import that throws is told and the next one runs, and the outcome is the worst of them.
TEST_F(GenerationRunTest, TheRunEndsWithWhatItDidAndDidNot) {
    // Wraps an ending into an import that first notes its key in calls.
    const auto import = [this](const char* key, std::function<ImportOutcome()> ends) {
        return ImportEntry{.key = key, .run = [this, key, ends](ImportContext&) {
                               calls << key;
                               return ends();
                           }};
    };
    const ImportEntry done = import("03", [] { return ImportOutcome::done(25); });
    const ImportEntry declined = import("05", [] {
        return ImportOutcome::declined("a substituição dos valores do bimestre não foi confirmada");
    });
    const ImportEntry refused = import("06", [] { return ImportOutcome::refused("campos 3, 7"); });
    // In bimester 2 this import is skipped as semestral; in bimester 3 it runs and reports that it
    // could not run.
    const ImportEntry cannotRun = import("16", [] {
        return ImportOutcome::notRun("Atualiza o Módulo do STN e gere o Anexo 02 da RGF!!!");
    });
    const ImportEntry throws = import("26", []() -> ImportOutcome {
        throw Error("o banco do Orva não tem a tabela TABANEXO26EXTRATOS.");
    });
    const QString lineDone = "Anexo 03: importado, 25 linhas gravadas";
    const QString lineDeclined =
        "Anexo 05: não importado: a substituição dos valores do bimestre não foi confirmada";
    const QString lineRefused =
        "Anexo 06: não importado, o banco do Orva recusou os campos 3, 7; nada foi alterado";
    const QString lineCannotRun =
        "Anexo 16: não importado, nada foi alterado: Atualiza o "
        "Módulo do STN e gere o Anexo 02 da RGF!!!";
    const QString lineSkipped =
        "Anexo 16: não importado: o Anexo 16 é semestral, importado só no 3º e no 6º bimestre";
    const QString lineThrown =
        "Anexo 26: não importado, nada foi alterado: o banco do Orva não "
        "tem a tabela TABANEXO26EXTRATOS.";
    // The outcome is the worst ending. Declined or skipped keeps Success with a warning icon,
    // refused rows give WithErrors, and a not-run or throwing import gives Incomplete.
    const struct Case {
        const char* name;
        std::vector<ImportEntry> imports;
        int bimestre;
        GenerationRun::Outcome outcome;
        QString title, headline;
        Icon icon;
        QStringList lines;
    } cases[] = {
        {"all done",
         {done},
         2,
         GenerationRun::Outcome::Success,
         "Atenção",
         "Arquivos Gerados com Sucesso!",
         Icon::Information,
         {lineDone}},
        {"one declined",
         {done, declined},
         2,
         GenerationRun::Outcome::Success,
         "Atenção",
         "Nem todos os anexos marcados foram importados.",
         Icon::Warning,
         {lineDone, lineDeclined}},
        {"annex 16 outside its bimesters",
         {done, cannotRun},
         2,
         GenerationRun::Outcome::Success,
         "Atenção",
         "Nem todos os anexos marcados foram importados.",
         Icon::Warning,
         {lineDone, lineSkipped}},
        {"rows refused",
         {done, refused},
         2,
         GenerationRun::Outcome::WithErrors,
         "ERRO",
         "Arquivos Gerados com Erro!",
         Icon::Error,
         {lineDone, lineRefused}},
        {"one could not run",
         {refused, cannotRun},
         3,
         GenerationRun::Outcome::Incomplete,
         "ERRO",
         "Nem tudo foi gerado ou importado!",
         Icon::Error,
         {lineRefused, lineCannotRun}},
        {"one threw",
         {throws, done},
         2,
         GenerationRun::Outcome::Incomplete,
         "ERRO",
         "Nem tudo foi gerado ou importado!",
         Icon::Error,
         {lineDone, lineThrown}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choices.bimestre = c.bimestre;
        choices.imports.clear();
        for (const ImportEntry& i : c.imports)
            choices.imports << i.key;
        // Only the throwing import adds a warning box before the summary; in the summary its line
        // still comes after annex 03's.
        if (c.name == QStringLiteral("one threw"))
            messages.expect({.title = "Atenção",
                             .text = "Nada do Anexo 26 do Orva foi alterado: o banco do Orva não "
                                     "tem a tabela TABANEXO26EXTRATOS.",
                             .icon = Icon::Warning});
        // The summary is the headline, a blank line, then one line per import joined by CR.
        messages.expect(
            {.title = c.title, .text = c.headline + "\r\r" + c.lines.join('\r'), .icon = c.icon});
        EXPECT_EQ(run({}, c.imports), c.outcome);
        messages.verifyAllShown();
    }
}

// A lock held on the destination refuses the run before any generator starts or any file row is
// added.
TEST_F(GenerationRunTest, AFolderAnotherRunWritesIntoIsRefused) {
    choices.files = {"REC"};
    FolderLock other(choices.destinationFolder);
    ASSERT_TRUE(other.acquired());
    messages.expectWarning(
        "Outra geração está gravando nesta pasta. Aguarde o seu término e gere os "
        "arquivos novamente.");
    EXPECT_EQ(run(recorders({"REC"})), GenerationRun::Outcome::Refused);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(list.rows().empty());
}

// A regeneration into the folder that keeps the first delivery asks once before replacing it.
TEST_F(GenerationRunTest, ARegenerationOverOriginalFilesIsAskedOnce) {
    // Writes a first line with CR LF. ASSERT inside the lambda only leaves the lambda.
    const auto write = [&](const QString& name, const QByteArray& header) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(header + "\r\n");
    };
    // The letter after 201202 is O here and in a210212.txt; DES0212S has R, and the test marks it
    // as already a regeneration.
    write("REC0212S.TXT", "0RECEITA   201202O12:00:0001/03/2012");
    write("a210212.txt", "0ANEXO21   201202O12:00:0001/03/2012");
    write("DES0212S.TXT", "0DESPESA   201202R12:00:0001/03/2012");  // already a regeneration
    choices.files = {"REC", "DES", "A21"};
    choices.original = false;
    // The question names only the O-marked files, in their on-disk case, and defaults to No.
    const auto question = [&](ui::Button answer) {
        messages.expect({.title = "Atenção",
                         .text = "A pasta tem os arquivos originais a210212.txt, REC0212S.TXT."
                                 "\rA regeração vai substituí-los. Deseja continuar?",
                         .icon = Icon::Question,
                         .answer = answer,
                         .buttons = std::vector<ui::Button>{ui::Button::Yes, ui::Button::No},
                         .defaultButton = ui::Button::No});
    };
    // Answering No refuses before any generator, and the delivered file keeps its first line.
    question(ui::Button::No);
    EXPECT_EQ(run(recorders({"REC", "DES", "A21"})), GenerationRun::Outcome::Refused);
    EXPECT_TRUE(calls.isEmpty());
    QFile kept(dir.filePath("REC0212S.TXT"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().startsWith("0RECEITA   201202O"));

    question(ui::Button::Yes);
    messages.expectRunSuccess("A210212.TXT: gerado\rDES0212S.TXT: gerado\rREC0212S.TXT: gerado");
    EXPECT_EQ(run(recorders({"REC", "DES", "A21"})), GenerationRun::Outcome::Success);
    EXPECT_EQ(calls.size(), 3);

    // The regenerated files are no first delivery: nothing to ask.
    calls.clear();
    // No question is declared this time, since the rewritten files are no longer first deliveries.
    messages.expectRunSuccess("A210212.TXT: gerado\rDES0212S.TXT: gerado\rREC0212S.TXT: gerado");
    run(recorders({"REC", "DES", "A21"}));
    EXPECT_EQ(calls.size(), 3);
}

TEST_F(GenerationRunTest, FundCodeIsTakenAsData) {
    choices.fundo = true;
    // A fund code containing quotes is looked up as written, matches no fund and gives the
    // ordinary unknown-fund warning.
    choices.fundCode = "3' OR '1'='1";
    messages.expectWarning("Fundo não Cadastrado!");
    EXPECT_EQ(run(), GenerationRun::Outcome::Refused);
}
