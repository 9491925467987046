/*
 * Checks the Anexo 15 import. It reads RGF_ANEXO01_PRINT.XML and writes restosaPagar and ult12mes
 * for each field of tabanexo15campos, rounding each value to cents with halves going away from
 * zero. A missing statement, or one without PREV_ATUAL, throws and keeps the existing rows.
 */
#include "courtdb/imports/importa_anexo15.h"

#include "court_import_fixture.h"
#include "platform/errors/error.h"

namespace albor::test {
namespace {

using courtdb::Importa_Anexo15;

// The r8 fields carry doubles, so rounding to cents happens in the import.
const std::vector<PacketField> kStatement = {
    {"SEQ", "i4"}, {"RESTOS", "r8"}, {"PREV_ATUAL", "r8"}, {"TOTAL", "r8"}};
const QString kRows = QStringLiteral(
    "SELECT bimreferencia, CAMPO, restosaPagar, ult12mes FROM TABANEXO15MOVIMENTO ORDER BY "
    "bimreferencia, CAMPO");

struct Anexo15Test : CourtImportFixture {};

TEST_F(Anexo15Test, EachFieldReadsItsLineRoundedToCents) {
    for (const int campo : {5, 12, 13, 14, 15, 16, 17, 18, 99})
        courtRows("tabanexo15campos", {"CAMPO"}, {{campo}});
    drop("RGF_ANEXO01_PRINT.XML", packet(kStatement, {{"5", "1.234", "9", "7.125"},
                                                      {"12", "100", "100", "100"},
                                                      {"30", "1.5", "2", "3.999"},
                                                      {"50", "4", "5", "6"},
                                                      {"60", "7.006", "9.994", "8"},
                                                      {"70", "10", "11", "-12.345"},
                                                      {"80", "", "14", "15"},
                                                      {"90", "16", "17", "18"}}));
    runImport(Importa_Anexo15);
    // Rounding examples: 7.125 gives 7.13, -12.345 gives -12.35 and 9.994 gives 9.99. An empty
    // RESTOS gives 0, and field 99, with no line, gets zeros in both columns.
    EXPECT_EQ(select(kRows), QStringList({
                                 "201203|5|1.23|7.13",   // line 5, TOTAL
                                 "201203|12|1.5|4",      // line 30, not line 12
                                 "201203|13|7.01|8",     // line 60, TOTAL
                                 "201203|14|4|6",        // line 50
                                 "201203|15|7.01|9.99",  // line 60, PREV_ATUAL
                                 "201203|16|10|-12.35",  // line 70, away from zero
                                 "201203|17|0|15",       // line 80, empty RESTOS
                                 "201203|18|16|18",      // line 90
                                 "201203|99|0|0",        // no line 99
                             }));
    EXPECT_EQ(waitWindow.shown, QStringList{"Importando Anx.15"});
    EXPECT_EQ(waitWindow.open, 0);
}

TEST_F(Anexo15Test, AMissingOrOlderStatementLeavesTheRowsUntouched) {
    courtRows("tabanexo15campos", {"CAMPO"}, {{5}});
    courtRows("TABANEXO15MOVIMENTO", {"bimreferencia", "CAMPO", "restosaPagar"},
              {{"201203", 5, 9}});
    const QStringList before = select(kRows);
    for (const bool older : {false, true}) {
        if (older)
            drop("RGF_ANEXO01_PRINT.XML",
                 packet({{"SEQ", "i4"}, {"RESTOS", "r8"}, {"TOTAL", "r8"}}, {{"5", "1", "2"}}));
        EXPECT_THROW(runImport(Importa_Anexo15), Error);
        EXPECT_EQ(select(kRows), before);
        EXPECT_EQ(waitWindow.open, 0);
    }
}

}  // namespace
}  // namespace albor::test
