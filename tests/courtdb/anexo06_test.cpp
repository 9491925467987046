/*
 * Checks the Anexo 06 import and its field map. Campo_Anexo06 turns a court field number into a
 * statement line (ORDEM). The import reads the RREO_ANEXO06.XML statement and the typed
 * RREO_ANEXO06_DIG.XML file, then writes one TABANEXO06MOVIMENTO row for each field listed in
 * tabanexo06campos. Whether a line counts as revenue or as expenditure decides which statement
 * values fill which columns. Field 43 takes its value from the META row of the typed file instead
 * of from the statement. The fixture drops the packets in the data folder, runs the import and
 * reads the court rows back as pipe-joined text.
 */
#include "courtdb/imports/campo_anexo06.h"
#include "courtdb/imports/importa_anexo06.h"

#include "court_import_fixture.h"

namespace albor::test {
namespace {

using courtdb::Campo_Anexo06;
using courtdb::Importa_Anexo06;

// Rows given to packet() list their values in this field order, so the third value of each row is
// the line's ORDEM.
const std::vector<PacketField> kStatement = {{"bimestre", "i4"},
                                             {"unidade", "i4"},
                                             {"ORDEM", "i4"},
                                             {"prev_atual", "fixed"},
                                             {"acumulada", "fixed"},
                                             {"acum_anter", "fixed"},
                                             {"EMPENHO", "fixed"},
                                             {"EMPENHO_ANTER", "fixed"},
                                             {"rp_nao_processado", "fixed"},
                                             {"rp_nao_processado_anter", "fixed"}};
// Only the valor01 of the row whose CODRE is META reaches the court table. Rows with other codes
// are read and dropped.
const std::vector<PacketField> kTyped = {{"CODRE", "string"}, {"valor01", "fixed"}};
// The expected strings list these columns in this order, with one row per field, sorted by campo.
const QString kRows = QStringLiteral(
    "SELECT bimreferencia, campo, ReceitaDotacaoAtualizada, ReceitaAteBimExercicio, "
    "ReceitaAteBimExercicioAnt, DEAteBimExercicio, DEAteBimExercicioAnt, DLAteBimExercicio, "
    "DLAteBimExercicioAnt, IRPExercicio, IRPExercicioAnt FROM TABANEXO06MOVIMENTO ORDER BY "
    "campo");

struct Anexo06Test : CourtImportFixture {
    void typedGoal(const std::vector<std::vector<QString>>& rows) {
        // Each call replaces the typed file, so a loop can try several contents against the same
        // statement.
        drop("RREO_ANEXO06_DIG.XML", packet(kTyped, rows));
    }
};

TEST(Campo_Anexo06, FieldToLine) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"1", "1"},    {"3", "10"},   {"11", "38"},  {"12", "40"},  {"22", "70"},
        {"24", "90"},  {"25", "150"}, {"34", "159"}, {"38", "163"}, {"39", "165"},
        {"42", "190"}, {"43", "200"}, {"44", ""},    {"0", ""},     {" 7 ", "21"}};
    for (const auto& [campo, line] : cases)
        EXPECT_EQ(Campo_Anexo06(campo), line) << campo.toStdString();
}

TEST_F(Anexo06Test, RevenueAndExpenditureLinesFillTheirOwnColumns) {
    // Fields 2 and 44 have no matching statement line, so their rows must come out filled with
    // zeros rather than be left out.
    courtRows("tabanexo06campos", {"CAMPO"}, {{1}, {2}, {24}, {25}, {26}, {43}, {44}});
    drop("RREO_ANEXO06.XML",
         packet(kStatement,
                {
                    // ORDEM, prev_atual, acumulada, acum_anter, EMPENHO, EMPENHO_ANTER, rp, rp_ant
                    {"3", "1", "1", "1000.00", "500.25", "400.10", "9", "9", "9", "9"},
                    {"3", "1", "90", "90.00", "", "8.00", "9", "9", "9", "9"},
                    {"3", "1", "150", "", "150.50", "140.40", "160.60", "130.30", "12.12", "11.11"},
                    {"3", "1", "151", "1", "", "", "", "", "", ""},
                    {"3", "1", "200", "7", "7", "7", "7", "7", "7", "7"},
                }));
    // OUTRO is ignored, and META's 4321.09 lands in ReceitaAteBimExercicio of field 43.
    typedGoal({{"OUTRO", "1.00"}, {"META", "4321.09"}});
    runImport(Importa_Anexo06);
    EXPECT_EQ(select(kRows), QStringList({
                                 // line 1, revenue: forecast and the two revenue columns
                                 "201203|1|1000|500.25|400.1|0|0|0|0|0|0",
                                 // line 2 missing: zeros throughout
                                 "201203|2|0|0|0|0|0|0|0|0|0",
                                 // line 90, revenue; an empty value gives 0
                                 "201203|24|90|0|8|0|0|0|0|0|0",
                                 // line 150, expenditure: forecast and the six expenditure columns
                                 "201203|25|0|0|0|160.6|130.3|150.5|140.4|12.12|11.11",
                                 // line 151, expenditure with empty values
                                 "201203|26|1|0|0|0|0|0|0|0|0",
                                 // the typed goal, never line 200
                                 "201203|43|0|4321.09|0|0|0|0|0|0|0",
                                 // a field the table does not list
                                 "201203|44|0|0|0|0|0|0|0|0|0",
                             }));
    // The wait window is shown once, with the import's caption.
    EXPECT_EQ(waitWindow.shown, QStringList{"Importando Anx.06"});
}

TEST_F(Anexo06Test, GoalWithoutMetaRecordOrValueIsZero) {
    // Only field 43 is listed, so the single statement line never reaches the court table.
    courtRows("tabanexo06campos", {"CAMPO"}, {{43}});
    drop("RREO_ANEXO06.XML", packet(kStatement, {{"3", "1", "1", "1", "1", "1"}}));
    for (const auto& rows :
         std::vector<std::vector<std::vector<QString>>>{{{"OUTRO", "5.00"}}, {{"META", ""}}, {}}) {
        typedGoal(rows);
        // From the second pass on, the court already holds the 201203 row. The import then asks
        // before replacing it, and the test answers Yes.
        if (!select(kRows).isEmpty())
            expectReplaceQuestion("06", ui::Button::Yes);
        runImport(Importa_Anexo06);
        EXPECT_EQ(select(kRows), QStringList({"201203|43|0|0|0|0|0|0|0|0|0"}));
    }
}

}  // namespace
}  // namespace albor::test
