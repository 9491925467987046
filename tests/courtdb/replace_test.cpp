// What every import of a movement table shares: the replace question, the sources checked
// before anything is deleted, rows the court database refuses, the court database's path.

#include "courtdb/imports/importa_anexo05.h"
#include "courtdb/imports/importa_anexo06.h"
#include "courtdb/imports/importa_anexo07.h"

#include "court_import_fixture.h"
#include "platform/errors/error.h"

namespace albor::test {
namespace {

using courtdb::Importa_Anexo05;
using courtdb::Importa_Anexo06;
using courtdb::Importa_Anexo07;

// The ORDER BY makes the row lists comparable regardless of the order the court database returns
// them in.
const QString kRows05 = QStringLiteral(
    "SELECT bimreferencia, campo, bimatual FROM TABANEXO05MOVIMENTO ORDER BY bimreferencia, "
    "campo");

// Annex 05 lists fields 1 to 3. Bimester 201203 already holds field 1 with 11 and field 9 with 99,
// and field 9 is not in the list.
struct ReplaceTest : CourtImportFixture {
    ReplaceTest() {
        fieldList("tabanexo05campos", 1, 3);
        courtRows("TABANEXO05MOVIMENTO", {"bimreferencia", "campo", "bimatual"},
                  {{"201203", 1, 11}, {"201203", 9, 99}});
    }
    void sources05() {
        drop("RREO_ANEXO05.XML", packet({{"LINHAQZ", "i4"},
                                         {"exer_ant", "fixed"},
                                         {"bim_ant", "fixed"},
                                         {"bim_atual", "fixed"}},
                                        {{"1", "1", "2", "3"}, {"3", "4", "5", "6"}}));
        drop("RREO_ANEXO05_METAFISCAL.XML", packet({{"valor", "fixed"}}, {{"8"}}));
    }
    void source07() { drop("RREO_ANEXO07.XML", oneBodyAnexo07()); }
    // The 201203 rows exactly as the constructor wrote them.
    const QStringList untouched = {"201203|1|11", "201203|9|99"};
};

// Answering No leaves annex 05 without a wait window. Annex 07 then runs, and since its table
// holds nothing for the bimester, it writes without a question.
TEST_F(ReplaceTest, NoKeepsTheRowsAndTheNextImportRuns) {
    sources05();
    source07();
    expectReplaceQuestion("05", ui::Button::No);
    runImport(Importa_Anexo05);
    runImport(Importa_Anexo07);
    EXPECT_EQ(select(kRows05), untouched);
    EXPECT_EQ(select("SELECT bimreferencia, SEQ, orgao FROM TABANEXO07MOVIMENTO"),
              QStringList{"201203|1|PREFEITURA"});
    EXPECT_EQ(waitWindow.shown, QStringList{"Importando Anx.07"});
}

TEST_F(ReplaceTest, YesReplacesTheBimestersRows) {
    sources05();
    expectReplaceQuestion("05", ui::Button::Yes);
    runImport(Importa_Anexo05);
    EXPECT_EQ(select(kRows05), QStringList({"201203|1|3", "201203|2|0", "201203|3|6"}));
}

// Only one question is scripted. YesToAll must also cover annex 07, whose "OLD" row is replaced by
// the statement's PREFEITURA row.
TEST_F(ReplaceTest, YesToAllReplacesTheLaterAnnexesWithoutAsking) {
    sources05();
    source07();
    courtRows("TABANEXO07MOVIMENTO", {"bimreferencia", "SEQ", "orgao"}, {{"201203", 9, "OLD"}});
    expectReplaceQuestion("05", ui::Button::YesToAll);
    runImports({Importa_Anexo05, Importa_Anexo07});
    EXPECT_EQ(select(kRows05), QStringList({"201203|1|3", "201203|2|0", "201203|3|6"}));
    EXPECT_EQ(select("SELECT bimreferencia, SEQ, orgao FROM TABANEXO07MOVIMENTO"),
              QStringList{"201203|1|PREFEITURA"});
}

// Bimester 04 has no rows, so no question is scripted. The new 201204 rows are added and the
// 201203 rows are kept.
TEST_F(ReplaceTest, AnEmptyBimesterIsWrittenWithoutAQuestion) {
    inputs.bim = QStringLiteral("04");
    sources05();
    runImport(Importa_Anexo05);
    EXPECT_EQ(select(kRows05), untouched + QStringList({"201204|1|3", "201204|2|0", "201204|3|6"}));
}

// Sources are loaded and their fields checked before the question and the delete: a missing
// or older file leaves the court's rows as they were, with the platform's error.
TEST_F(ReplaceTest, AMissingOrOlderSourceLeavesTheRowsUntouched) {
    struct Case {
        const char* name;
        std::function<void(ReplaceTest&)> arrange;
        std::function<ImportOutcome(ImportContext&)> import;
        QString table;
        QString error;
    } cases[] = {
        {"annex 05 without its goal",
         [](ReplaceTest& t) {
             // The annex 05 statement is present but the goal file is not, so the error must name
             // RREO_ANEXO05_METAFISCAL.XML.
             t.drop("RREO_ANEXO05.XML", packet({{"LINHAQZ", "i4"},
                                                {"exer_ant", "r8"},
                                                {"bim_ant", "r8"},
                                                {"bim_atual", "r8"}},
                                               {}));
         },
         Importa_Anexo05, "TABANEXO05MOVIMENTO", "RREO_ANEXO05_METAFISCAL.XML"},
        {"annex 05 goal without its value",
         [](ReplaceTest& t) {
             t.sources05();
             // The goal file has "VLR" where "valor" is read.
             t.drop("RREO_ANEXO05_METAFISCAL.XML", packet({{"VLR", "r8"}}, {{"1"}}));
         },
         Importa_Anexo05, "TABANEXO05MOVIMENTO", "CdsXML2: Field 'valor' not found"},
        {"annex 07 without its statement", [](ReplaceTest&) {}, Importa_Anexo07,
         "TABANEXO07MOVIMENTO", "RREO_ANEXO07.XML"},
        {"annex 06 without its typed goal",
         [](ReplaceTest& t) {
             // The annex 06 statement is complete, but RREO_ANEXO06_DIG.XML is absent, and the
             // error must name it.
             t.drop("RREO_ANEXO06.XML", packet({{"ORDEM", "i4"},
                                                {"prev_atual", "r8"},
                                                {"acumulada", "r8"},
                                                {"acum_anter", "r8"},
                                                {"EMPENHO", "r8"},
                                                {"EMPENHO_ANTER", "r8"},
                                                {"rp_nao_processado", "r8"},
                                                {"rp_nao_processado_anter", "r8"}},
                                               {{"1", "1", "1", "1", "1", "1", "1", "1"}}));
         },
         Importa_Anexo06, "TABANEXO06MOVIMENTO", "RREO_ANEXO06_DIG.XML"},
    };
    // Giving the annex 07 and 06 tables a 201203 row makes the before-count non-zero, so a delete
    // before the failure would show up as a changed count.
    courtRows("TABANEXO07MOVIMENTO", {"bimreferencia", "SEQ"}, {{"201203", 1}});
    courtRows("TABANEXO06MOVIMENTO", {"bimreferencia", "campo"}, {{"201203", 1}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(*this);
        const QString count = "SELECT COUNT(*) FROM " + c.table + " WHERE bimreferencia = '201203'";
        const QStringList before = select(count);
        // Every case must throw an Error whose message contains the case's text. An import that
        // returns normally is a failure.
        try {
            runImport(c.import);
            ADD_FAILURE() << "the import went on";
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains(c.error)) << e.message().toStdString();
        }
        EXPECT_EQ(select(count), before);
        // Any wait window opened by the import must have been hidden again, even though it threw.
        EXPECT_EQ(waitWindow.open, 0);
    }
    EXPECT_EQ(select(kRows05), untouched);
}

// A refused row is named by its field number, and nothing of the bimester is replaced: its
// earlier rows stay, the accepted new ones are rolled back with the refused.
TEST_F(ReplaceTest, RowsTheCourtDatabaseRefusesAreToldByFieldNumber) {
    // The table is recreated with a CHECK refusing fields 1 and 3. Adding field 4 makes the list 1
    // to 4, so some of the new rows would be accepted.
    court.execute("DROP TABLE TABANEXO05MOVIMENTO");
    court.execute(
        "CREATE TABLE TABANEXO05MOVIMENTO (bimreferencia VARCHAR(6), campo INTEGER CHECK (campo "
        "NOT IN (1, 3)), em31dezanoanterior NUMERIC(19,4), bimanterior NUMERIC(19,4), bimatual "
        "NUMERIC(19,4))");
    // The 201202 row belongs to another bimester, and the 201203 row to the one being replaced.
    // Both must survive the rollback.
    courtRows("TABANEXO05MOVIMENTO", {"bimreferencia", "campo", "bimatual"},
              {{"201202", 2, 22}, {"201203", 9, 99}});
    courtRows("tabanexo05campos", {"CAMPO"}, {{4}});
    sources05();
    const QStringList before = select(kRows05);
    expectReplaceQuestion("05", ui::Button::Yes);
    messages.expect({.title = "Atenção",
                     .text = "O banco do Orva recusou no Anexo 05 os campos 1.\rNada do Anexo "
                             "05 foi alterado: os valores anteriores do bimestre foram mantidos.",
                     .icon = ui::Icon::Warning});
    runImport(Importa_Anexo05);
    EXPECT_EQ(select(kRows05), before);
    // The outcome records the refusal and the field list, apart from the message text.
    EXPECT_EQ(outcome.kind, ImportOutcome::Kind::Refused);
    EXPECT_EQ(outcome.refusedRows, "campos 1");
    ASSERT_FALSE(messages.shown().empty());
    // The last message's details carry the court database's error, which mentions the CHECK.
    EXPECT_TRUE(messages.shown().back().details.contains("CHECK"))
        << messages.shown().back().details.toStdString();
    EXPECT_EQ(waitWindow.open, 0);
}

TEST_F(ReplaceTest, APathWithSemicolonsOpensItsOwnFile) {
    // The path holds semicolons and a "DBQ=x.db" part. The rows must land in that very file, with
    // the one-field list giving 1|3, and no x.db may be created.
    useCourtDatabase(dir.path() + "/a;DBQ=x.db;b/orva;2012.db");
    fieldList("tabanexo05campos", 1, 1);
    sources05();
    runImport(Importa_Anexo05);
    EXPECT_EQ(select(kRows05), QStringList{"201203|1|3"});
    EXPECT_FALSE(QFile::exists(dir.path() + "/x.db"));
}

}  // namespace
}  // namespace albor::test
