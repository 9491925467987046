/*
 * Tests the annex 05 import, which fills TABANEXO05MOVIMENTO for bimester 201203 from
 * RREO_ANEXO05.XML and the goal packet RREO_ANEXO05_METAFISCAL.XML. Each field listed in
 * tabanexo05campos gets a row. That row comes from the statement line with the same number, or
 * from a rule when no such line exists.
 */
#include "courtdb/imports/importa_anexo05.h"

#include "court_import_fixture.h"

namespace albor::test {
namespace {

using courtdb::Importa_Anexo05;

const std::vector<PacketField> kStatement = {{"bimestre", "i4"},    {"unidade", "i4"},
                                             {"LINHAQZ", "string"}, {"exer_ant", "fixed"},
                                             {"bim_ant", "fixed"},  {"bim_atual", "fixed"}};
const std::vector<PacketField> kGoal = {{"valor", "fixed"}};
const QString kRows = QStringLiteral(
    "SELECT bimreferencia, campo, em31dezanoanterior, bimanterior, bimatual FROM "
    "TABANEXO05MOVIMENTO ORDER BY bimreferencia, campo");

struct Anexo05Test : CourtImportFixture {
    void statement() {
        drop("RREO_ANEXO05.XML", packet(kStatement, {{"3", "1", "1", "100.10", "200.20", "300.30"},
                                                     {"3", "1", "3", "1.50", "", "2.50"},
                                                     {"3", "1", "11", "11.11", "22.22", "33.33"}}));
        drop("RREO_ANEXO05_METAFISCAL.XML", packet(kGoal, {{"5000.50"}, {"7.00"}}));
    }
};

TEST_F(Anexo05Test, EveryFieldOfTheListGetsItsLineOrItsRule) {
    fieldList("tabanexo05campos", 1, 3);
    courtRows("tabanexo05campos", {"CAMPO"}, {{13}, {22}});
    statement();
    runImport(Importa_Anexo05);
    EXPECT_EQ(select(kRows), QStringList({
                                 "201203|1|100.1|200.2|300.3",   // its own line
                                 "201203|2|0|0|0",               // no line: three zeros
                                 "201203|3|1.5|null|2.5",        // an empty value stays empty
                                 "201203|13|11.11|22.22|33.33",  // line 11 in its place
                                 "201203|22|0|0|5000.5",         // the goal of the first record
                             }));
    EXPECT_EQ(waitWindow.shown, QStringList{"Importando Anx.05"});
    EXPECT_EQ(waitWindow.open, 0);
    EXPECT_EQ(outcome.kind, ImportOutcome::Kind::Done);
    EXPECT_EQ(outcome.rowsWritten, 5);
}

TEST_F(Anexo05Test, FieldsWithLinesOfTheirOwnIgnoreTheRules) {
    courtRows("tabanexo05campos", {"CAMPO"}, {{13}, {22}});
    drop("RREO_ANEXO05.XML", packet(kStatement, {{"3", "1", "13", "1", "2", "3"},
                                                 {"3", "1", "11", "9", "9", "9"},
                                                 {"3", "1", "22", "4", "5", "6"}}));
    drop("RREO_ANEXO05_METAFISCAL.XML", packet(kGoal, {{"5000.50"}}));
    runImport(Importa_Anexo05);
    EXPECT_EQ(select(kRows), QStringList({"201203|13|1|2|3", "201203|22|4|5|6"}));
}

TEST_F(Anexo05Test, Field13WithoutLine11GetsZeros) {
    courtRows("tabanexo05campos", {"CAMPO"}, {{13}});
    drop("RREO_ANEXO05.XML", packet(kStatement, {{"3", "1", "1", "1", "2", "3"}}));
    drop("RREO_ANEXO05_METAFISCAL.XML", packet(kGoal, {{"5"}}));
    runImport(Importa_Anexo05);
    EXPECT_EQ(select(kRows), QStringList({"201203|13|0|0|0"}));
}

// Only rows of 201203 are replaced. The 201202 and 201204 rows keep their values, with nulls in
// the columns they never had.
TEST_F(Anexo05Test, OtherBimestersKeepTheirRows) {
    fieldList("tabanexo05campos", 1, 1);
    courtRows("TABANEXO05MOVIMENTO", {"bimreferencia", "campo", "bimatual"},
              {{"201202", 1, 77}, {"201204", 1, 88}});
    statement();
    runImport(Importa_Anexo05);
    EXPECT_EQ(select(kRows), QStringList({"201202|1|null|null|77", "201203|1|100.1|200.2|300.3",
                                          "201204|1|null|null|88"}));
}

}  // namespace
}  // namespace albor::test
