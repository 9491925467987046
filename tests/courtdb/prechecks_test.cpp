// The run with imports ticked: its checks before anything is generated, and the imports it
// then calls, on a real year's database and court database.

#include "courtdb/import_catalogue.h"
#include "courtdb/import_prechecks.h"

#include "annexes/standard_catalogue.h"
#include "court_import_fixture.h"
#include "courtdb/orva_path.h"
#include "generation/generation_run.h"
#include "generation/memory_file_list.h"
#include "platform/ini/ini_file.h"

namespace albor::test {
namespace {

using ui::Button;
using ui::Icon;

// An empty dataset file with the court's body-code, name and movement fields and no rows. The
// constructor writes it into the temporary directory's root, which is where runInstallation maps
// the "TD" code.
const QByteArray kCourtTable =
    "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
    "<FIELD attrname=\"CODRE\" fieldtype=\"string\" WIDTH=\"8\"/><FIELD attrname=\"NOMRE\" "
    "fieldtype=\"string\" WIDTH=\"100\"/><FIELD attrname=\"MOV\" fieldtype=\"string\" WIDTH=\"1\"/>"
    "</FIELDS><PARAMS/></METADATA><ROWDATA></ROWDATA></DATAPACKET>";

const std::vector<PacketField> kStatement05 = {{"bimestre", "i4"}, {"unidade", "i4"},
                                               {"LINHAQZ", "i4"},  {"exer_ant", "r8"},
                                               {"bim_ant", "r8"},  {"bim_atual", "r8"}};
// The annex 06 statement's fields. statement() gives ORDEM 1 and amounts 10 to 70. In the
// ordered-imports test, prev_atual 10 and acumulada 20 land in ReceitaDotacaoAtualizada and
// ReceitaAteBimExercicio of field 1.
const std::vector<PacketField> kStatement06 = {{"bimestre", "i4"},
                                               {"unidade", "i4"},
                                               {"ORDEM", "i4"},
                                               {"prev_atual", "r8"},
                                               {"acumulada", "r8"},
                                               {"acum_anter", "r8"},
                                               {"EMPENHO", "r8"},
                                               {"EMPENHO_ANTER", "r8"},
                                               {"rp_nao_processado", "r8"},
                                               {"rp_nao_processado_anter", "r8"}};
// An annex 06 file in an older layout, without the bimestre field: its first value is the unit. A
// unit of 1000 gives the update notice and then the unit warning. A unit of 1 gives only the
// notice, and the import later fails on prev_atual.
const std::vector<PacketField> kOlderStatement = {{"unidade", "i4"}, {"ORDEM", "i4"}};

// The settings section holding the court database path under the key "Caminho". It joins the year
// 2012 with the CNPJ the constructor writes into CADCLI, so the cases can blank or redirect the
// path by rewriting this entry.
const QString kSection = QStringLiteral("ORVA2012 12345678000190");

// The court's annex and, where it differs, the RREO statement's own number.
QString missing(const char* annex, const char* rreo = nullptr) {
    // With no rreo number, the RREO annex is named like the court annex, so missing("05") names
    // Anexo 05 twice. missing("11", "8") names Anexo 11 of the court and Anexo 8 of the RREO.
    return QString(
               "Para efetuar a importação para o Anexo %1 do Orva é necessário efetuar a "
               "Geração do Anexo %2 do RREO (Port.553) para o Bimestre de Referência!!!")
        .arg(annex, rreo ? rreo : annex);
}

// The warning for a statement generated in thousands. The cases give it when the unit field is
// 1000 instead of 1.
QString inThousands(const char* annex, const char* rreo = nullptr) {
    return QString(
               "Para efetuar a importação para o Anexo %1 do Orva é necessário efetuar a "
               "Geração do Anexo %2 do RREO (Port.553) para o Bimestre de Referência em "
               "Unidade (R$ 1)!!!")
        .arg(annex, rreo ? rreo : annex);
}

// Annex 11's source uses upper-case field names, while annex 12's source uses lower-case ones.
// Both carry only the bimester and the unit, the two values the refusal cases vary.
const std::vector<PacketField> kStatement08 = {{"BIM", "i4"}, {"UNIDADE", "i4"}};
const std::vector<PacketField> kStatement12 = {{"bim", "i4"}, {"unidade", "i4"}};
// The RGF annex 02 statement behind court annex 16. The cases expect it to be semestral ("S"), to
// cover semester 1 at bimester 3, and to be in unit 1.
const std::vector<PacketField> kRgf02 = {
    {"tipogeracao", "string"}, {"semestre", "i4"}, {"unidade", "i4"}};

// The four annex 16 warnings share this opening, and ending tells which check refused: missing
// file, type, semester or unit.
QString rgf02(const char* ending) {
    return QStringLiteral(
               "Para efetuar a importação para o Anexo 16 do Orva é necessário efetuar a "
               "Geração do Anexo 02 do ") +
           ending;
}

// Drives a whole generation run with imports ticked. It uses a second installation on the same
// year database and shares the base fixture's scripted messages, wait window and court path.
struct RunWithImports : CourtImportFixture {
    // The run's file list, progress and window. The window's methods do nothing, so the run can
    // focus, lock and unlock without a screen.
    MemoryFileList list;
    NoProgress progress;
    struct : RunWindow {
        void focus(RunControl) override {}
        void lock() override {}
        void unlock() override {}
    } window;
    // Code "TD" resolves to the directory root holding CODRE_TCE_QZ.XML. Every other code resolves
    // to the data folder where drop() writes the statements.
    Installation runInstallation{messages, {}, [this](const QString& code) {
                                     return code == u"TD" ? dir.path() + "/" : dataFolder();
                                 }};
    // The settings file the prechecks read the court path from. run() hands it over through a
    // lambda, so a case that rewrites the file before calling run() is seen.
    QString settings = dir.filePath("VORM.INI");
    GeneratorChoices choices;

    // The CADCLI and TABEMPRESA rows give company 1 the CNPJ in kSection and a court code. The
    // settings start with the base fixture's valid court path, so the path checks pass unless a
    // case overwrites it. The choices select company 1 and bimester 3, matching inputs.bim "03".
    RunWithImports() {
        db.insert("CADCLI", {{"MEXER", 2012}, {"EMPRESA", 1}, {"CGC", "12345678000190"}});
        db.rows("TABEMPRESA", {"EMPRESA", "NOME", "COD_TCE"}, {{1, "PREFEITURA", "0101"}});
        QFile f(dir.filePath("CODRE_TCE_QZ.XML"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kCourtTable);
        f.close();
        runInstallation.Conexao.open(db.params());
        IniFile(settings).writeString(kSection, "Caminho", inputs.caminhoOrva);
        choices.entidade = 1;
        choices.bimestre = 3;
        choices.destinationFolder = dir.path() + "/";
    }

    // Each call builds the catalogues and a new TDM on the run installation's connection, wires
    // the prechecks into the run, and then clicks generate. A case therefore never sees a data
    // module left over from the previous one.
    GenerationRun::Outcome run() {
        const AnnexCatalogue catalogue = standardCatalogue();
        const ImportCatalogue imports = courtdb::standardImports();
        TDM runDm(runInstallation.Conexao);
        GenerationServices services{runInstallation, catalogue, messages, list, progress, window};
        services.dm = &runDm;
        services.waitWindow = &waitWindow;
        GenerationRun r(services, imports);
        r.setImportPrechecks(courtdb::importPrechecks(
            {runInstallation, runDm, messages, imports, [this] { return settings; }}));
        return r.gerarClick(choices);
    }

    // The first question a run with imports asks. Yes lets the prechecks go on, and No refuses the
    // run.
    void expectConfirmation(Button answer = Button::Yes) {
        messages.expect({.title = "Aviso",
                         .text = "Para efetuar a importação dos anexos para o Orva é necessário "
                                 "gerar os anexos da RGF e RREO!!!\rCaso já tenha efetuado "
                                 "continue, caso contrário, efetue a geração!!!\rDeseja "
                                 "Continuar?",
                         .icon = Icon::Question,
                         .answer = answer,
                         .buttons = std::vector<Button>{Button::Yes, Button::No}});
    }
    // Any file name other than RREO_ANEXO05.XML gets the annex 06 layout.
    void statement(const char* file, const QString& bimestre, const QString& unidade) {
        if (QByteArray(file) == "RREO_ANEXO05.XML")
            drop(file, packet(kStatement05, {{bimestre, unidade, "1", "10", "20", "30"}}));
        else
            drop(file, packet(kStatement06, {{bimestre, unidade, "1", "10", "20", "30", "40", "50",
                                              "60", "70"}}));
    }
    // Both statements for bimester 3 in unit 1: the combination the prechecks accept.
    void goodStatements() {
        statement("RREO_ANEXO05.XML", "3", "1");
        statement("RREO_ANEXO06.XML", "3", "1");
    }
};

// Each case arranges its files or settings, ticks its imports and expects the confirmation
// followed by its warnings in order. The run must be refused without any wait window being shown,
// so no import started.
TEST_F(RunWithImports, RefusalsShowTheirMessagesAndNothingIsDone) {
    const QString notInformed =
        "Caminho do banco do Orva não informado!!!Clique no botão "
        "\"Import.Orva\" e informe!!!";
    const QString invalid =
        "Caminho do banco do Orva Inválido!!!Clique no botão "
        "\"Import.Orva\" e informe!!!";
    const QString older = "Efetue a atualização do Módulo RREO e gere o Anexo VI novamente!!!";
    struct Case {
        const char* name;
        QSet<QString> imports;
        std::function<void(RunWithImports&)> arrange;
        QStringList warnings;
    } cases[] = {
        {"blank path",
         {"07"},
         [](auto& t) { IniFile(t.settings).writeString(kSection, "Caminho", "   "); },
         {notInformed}},
        {"no path for this year and CNPJ",
         {"07"},
         [](auto& t) { IniFile(t.settings).writeString(kSection, "Caminho", ""); },
         {notInformed}},
        {"missing court database",
         {"05"},
         [](auto& t) {
             // The path points at a file that does not exist in the directory, so the path counts
             // as invalid rather than not informed.
             IniFile(t.settings).writeString(kSection, "Caminho", t.dir.filePath("nada.db"));
         },
         {invalid}},
        {"annex 05 statement missing", {"05", "06"}, [](auto&) {}, {missing("05")}},
        {"annex 06 statement missing",
         {"05", "06"},
         [](auto& t) { t.statement("RREO_ANEXO05.XML", "3", "1"); },
         {missing("06")}},
        {"annex 05 of another bimester, annex 06 right",
         {"06", "05"},
         [](auto& t) {
             // Both statements are first written correctly, then annex 05 is overwritten with
             // bimester 2. Only annex 05's warning is expected, although annex 06 is ticked too.
             t.goodStatements();
             t.statement("RREO_ANEXO05.XML", "2", "1");
         },
         {missing("05")}},
        {"annex 06 of another bimester",
         {"06"},
         [](auto& t) { t.statement("RREO_ANEXO06.XML", "4", "1"); },
         {missing("06")}},
        {"annex 05 in thousands",
         {"05"},
         [](auto& t) { t.statement("RREO_ANEXO05.XML", "3", "1000"); },
         {inThousands("05")}},
        {"annex 06 in thousands",
         {"06"},
         [](auto& t) { t.statement("RREO_ANEXO06.XML", "3", "1000"); },
         {inThousands("06")}},
        {"older annex 06 without bimestre, in thousands",
         {"06"},
         [](auto& t) {
             // The older layout reads "1000" as its unit, so two warnings are expected: the update
             // notice, then the thousands warning.
             t.drop("RREO_ANEXO06.XML", packet(kOlderStatement, {{"1000", "1"}}));
         },
         {older, inThousands("06")}},
        {"annex 11 statement missing", {"11"}, [](auto&) {}, {missing("11", "8")}},
        {"annex 11 of another bimester",
         {"11"},
         [](auto& t) {
             // Annex 11 is checked against the RREO annex 08 file. Bimester 2 at bimester 3 counts
             // as not generated.
             t.drop("RREO_ANEXO08.XML", packet(kStatement08, {{"2", "1"}}));
         },
         {missing("11", "8")}},
        {"annex 11 in thousands",
         {"11"},
         [](auto& t) {
             // The right bimester but unit 1000, so only the thousands warning is expected.
             t.drop("RREO_ANEXO08.XML", packet(kStatement08, {{"3", "1000"}}));
         },
         {inThousands("11", "8")}},
        {"annex 12 statement missing", {"12"}, [](auto&) {}, {missing("12")}},
        {"annex 12 in thousands",
         {"12"},
         [](auto& t) {
             t.drop("RREO_ANEXO12.XML", packet(kStatement12, {{"1", "1000"}}));
         },
         {inThousands("12")}},
        {"annex 12 with bim 2",
         {"12"},
         [](auto& t) {
             t.drop("RREO_ANEXO12.XML", packet(kStatement12, {{"2", "1"}}));
         },
         {missing("12")}},
        {"annex 16 statement missing",
         {"16"},
         [](auto&) {},
         {rgf02("RGF (Port.462) para o Bimestre de Referência!!!")}},
        {"annex 16 statement not semestral",
         {"16"},
         [](auto& t) {
             // Type "Q" is refused as not semestral, before semester and unit are looked at.
             t.drop("RGF_ANEXO02.XML", packet(kRgf02, {{"Q", "1", "1"}}));
         },
         {rgf02("RREO (Port.462) com o tipo Semestral!!!")}},
        {"annex 16 statement of the 2nd semester",
         {"16"},
         [](auto& t) {
             // Semester 2 is refused at bimester 3.
             t.drop("RGF_ANEXO02.XML", packet(kRgf02, {{"S", "2", "1"}}));
         },
         {rgf02("RREO (Port.462) para o Semestre de Referência!!!")}},
        {"annex 16 statement in thousands",
         {"16"},
         [](auto& t) {
             t.drop("RGF_ANEXO02.XML", packet(kRgf02, {{"S", "1", "1000"}}));
         },
         {rgf02("RREO (Port.462) para o Bimestre de Referência em Unidade (R$ 1)!!!")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(*this);
        choices.imports = c.imports;
        expectConfirmation();
        for (const QString& w : c.warnings)
            messages.expectWarning(w);
        EXPECT_EQ(run(), GenerationRun::Outcome::Refused);
        messages.verifyAllShown();
        // An empty list of titles shows that no import was started for a refused run.
        EXPECT_TRUE(waitWindow.shown.isEmpty());
        // The next case starts from an empty store and folder, with the path restored.
        db.connection().executeImmediate("DELETE FROM XMLFORFILES");
        for (const QString& f : QDir(dataFolder()).entryList(QDir::Files))
            QFile::remove(dataFolder() + f);
        IniFile(settings).writeString(kSection, "Caminho", inputs.caminhoOrva);
    }
}

// Answering No to the confirmation refuses the run. No precheck warning is expected after it.
TEST_F(RunWithImports, NoToTheFirstQuestionEndsTheRun) {
    choices.imports = {"05"};
    expectConfirmation(Button::No);
    EXPECT_EQ(run(), GenerationRun::Outcome::Refused);
}

// With nothing ticked, the run refuses with the warning. The settings file, removed beforehand, is
// not created again.
TEST_F(RunWithImports, NoImportTickedAsksAndReadsNothing) {
    QFile::remove(settings);
    messages.expectWarning(
        "Nenhum arquivo ou importação marcado!\rMarque os anexos a gerar ou a importar.");
    EXPECT_EQ(run(), GenerationRun::Outcome::Refused);
    EXPECT_FALSE(QFile::exists(settings));
}

// An older annex 06 in unit 1 passes the prechecks with only the update notice. The import then
// throws on the missing field, and the run ends Incomplete with an error summary naming annex 06.
TEST_F(RunWithImports, OlderAnnex06InReaisIsNoticedAndGoesOn) {
    choices.imports = {"06"};
    drop("RREO_ANEXO06.XML", packet(kOlderStatement, {{"1", "1"}}));
    // The typed-goal file is present, though empty, so the import fails on the older statement and
    // not on a missing file.
    drop("RREO_ANEXO06_DIG.XML", packet({{"CODRE", "string"}, {"valor01", "r8"}}, {}));
    expectConfirmation();
    messages.expectWarning("Efetue a atualização do Módulo RREO e gere o Anexo VI novamente!!!");
    // The import then fails on the fields the older file lacks, before touching the court.
    messages.expectWarning(
        "Nada do Anexo 06 do Orva foi alterado: CdsXML: Field 'prev_atual' not found");
    messages.expect({.title = "ERRO",
                     .text = "Nem tudo foi gerado ou importado!\r\rAnexo 06: não importado, nada "
                             "foi alterado: CdsXML: Field 'prev_atual' not found",
                     .icon = Icon::Error});
    EXPECT_EQ(run(), GenerationRun::Outcome::Incomplete);
}

// The imports are ticked in the order 07, 06, 05, yet the wait window titles show them run as 05,
// 06, 07. Only annex 06 asks the replace question, because only its movement table already holds a
// 201203 row.
TEST_F(RunWithImports, TickedImportsRunInOrderOnTheRunsPathAndBimester) {
    choices.imports = {"07", "06", "05"};
    goodStatements();
    drop("RREO_ANEXO05_METAFISCAL.XML", packet({{"valor", "r8"}}, {{"5"}}));
    drop("RREO_ANEXO06_DIG.XML", packet({{"CODRE", "string"}, {"valor01", "r8"}}, {}));
    drop("RREO_ANEXO07.XML", oneBodyAnexo07());
    // One field in each list gives one written row each for annexes 05 and 06, as the summary
    // reports.
    fieldList("tabanexo05campos", 1, 1);
    fieldList("tabanexo06campos", 1, 1);
    // The existing field 7 row makes annex 06 ask. Yes replaces it, so only field 1 remains
    // afterwards.
    courtRows("TABANEXO06MOVIMENTO", {"bimreferencia", "campo"}, {{"201203", 7}});
    expectConfirmation();
    expectReplaceQuestion("06", Button::Yes);
    messages.expectRunSuccess(
        "Anexo 05: importado, 1 linha gravada\rAnexo 06: importado, 1 linha gravada\rAnexo 07: "
        "importado, 1 linha gravada");
    EXPECT_EQ(run(), GenerationRun::Outcome::Success);
    EXPECT_EQ(waitWindow.shown,
              QStringList({"Importando Anx.05", "Importando Anx.06", "Importando Anx.07"}));
    // LINHAQZ 1 and bim_atual 30 from statement() become field 1 with bimatual 30, filed under
    // 2012 and bimester 03 as "201203".
    EXPECT_EQ(select("SELECT bimreferencia, campo, bimatual FROM TABANEXO05MOVIMENTO"),
              QStringList{"201203|1|30"});
    EXPECT_EQ(select("SELECT bimreferencia, campo, ReceitaDotacaoAtualizada, "
                     "ReceitaAteBimExercicio FROM TABANEXO06MOVIMENTO"),
              QStringList{"201203|1|10|20"});
    EXPECT_EQ(select("SELECT bimreferencia, SEQ FROM TABANEXO07MOVIMENTO"),
              QStringList{"201203|1"});
}

}  // namespace
}  // namespace albor::test
