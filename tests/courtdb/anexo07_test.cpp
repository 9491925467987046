/*
 * Checks that the Anexo 07 import writes one TABANEXO07MOVIMENTO row per body of RREO_ANEXO07.XML.
 * SEQ is numbered in statement order and codigo_poder is taken from tipoentidade.
 */
#include "courtdb/imports/importa_anexo07.h"

#include "court_import_fixture.h"

namespace albor::test {
namespace {

using courtdb::Importa_Anexo07;

// Values follow tipoentidade and nome in this order.
const std::vector<PacketField> kStatement = {
    {"tipoentidade", "string"}, {"nome", "string"},    {"rp_ant", "fixed"},
    {"rp_exer", "fixed"},       {"rp_canc", "fixed"},  {"rp_pago", "fixed"},
    {"rp_apagar", "fixed"},     {"rpn_ant", "fixed"},  {"rpn_exer", "fixed"},
    {"rpn_liquidado", "fixed"}, {"rpn_canc", "fixed"}, {"rpn_pago", "fixed"},
    {"rpn_apagar", "fixed"}};
const QString kRows = QStringLiteral(
    "SELECT bimreferencia, SEQ, codigo_poder, orgao, RPPInscritosExercAnt, RPPInscritosExercRef, "
    "RPPCancelados, RPPPagos, RPPAPagar, RPNPInscritosExercAnt, RPNPInscritos, RPNPLiquidados, "
    "RPNPCancelados, RPNPPagos, RPNPAPagar, SaldoTotalRestosPagar FROM TABANEXO07MOVIMENTO "
    "ORDER BY SEQ");

using Anexo07Test = CourtImportFixture;

TEST_F(Anexo07Test, OneRowPerBodyNumberedInStatementOrder) {
    drop("RREO_ANEXO07.XML",
         packet(
             kStatement,
             {
                 {"E", "PREFEITURA", "1", "2", "3", "4", "5.50", "6", "7", "8", "9", "10", "11.25"},
                 {"", "TOTAL", "99", "99", "99", "99", "99", "99", "99", "99", "99", "99", "99"},
                 {"L", "CÂMARA", "0.10", "", "0", "0", "1.00", "0", "0", "0", "0", "0", ""},
                 {"I", "INSTITUTO", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
                 {"X", "OUTRO", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
             }));
    runImport(Importa_Anexo07);
    // SaldoTotalRestosPagar adds rp_apagar and rpn_apagar: 5.50 + 11.25 gives 16.75, and 1.00 plus
    // an empty value gives 1. An empty value in its own column stays null.
    EXPECT_EQ(select(kRows), QStringList({
                                 "201203|1|1|PREFEITURA|1|2|3|4|5.5|6|7|8|9|10|11.25|16.75",
                                 "201203|2|2|CÂMARA|0.1|null|0|0|1|0|0|0|0|0|null|1",
                                 "201203|3|5|INSTITUTO|1|1|1|1|1|1|1|1|1|1|1|2",
                                 "201203|4|null|OUTRO|0|0|0|0|0|0|0|0|0|0|0|0",
                             }));
    // One wait window is shown, with the Anexo 07 caption.
    EXPECT_EQ(waitWindow.shown, QStringList{"Importando Anx.07"});
}

}  // namespace
}  // namespace albor::test
