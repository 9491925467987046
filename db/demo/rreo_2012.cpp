/*
 * Writes the RREO statements of the 2nd bimester of 2012 as data-packet files into a folder. The
 * annex 5, 6 and 7 files are built here; the education and health files come from
 * educationAndHealthStatements(). All of them are saved with the default reportColumn typing.
 */
#include <QDir>

#include "demo/demo_parts.h"

namespace albor::demo {
namespace {

// The RREO statements of the 2nd bimester of 2012, in reais.
std::vector<StatementFile> statements() {
    return {
        {"RREO_ANEXO05.XML",
         {"bimestre", "unidade", "LINHAQZ", "exer_ant", "bim_ant", "bim_atual"},
         {{"2", "1", "1", "1250000.00", "1310000.00", "1402500.35"},
          {"2", "1", "2", "310000.00", "305000.00", "298400.10"},
          {"2", "1", "3", "940000.00", "1005000.00", "1104100.25"},
          {"2", "1", "11", "120000.00", "95000.00", "87300.40"},
          {"2", "1", "20", "15000.00", "12500.00", "11200.00"}}},
        {"RREO_ANEXO05_METAFISCAL.XML", {"valor"}, {{"1500000.00"}}},
        {"RREO_ANEXO06.XML",
         {"bimestre", "unidade", "ORDEM", "prev_atual", "acumulada", "acum_anter", "EMPENHO",
          "EMPENHO_ANTER", "rp_nao_processado", "rp_nao_processado_anter"},
         {{"2", "1", "1", "18500000.00", "3120400.55", "2890300.10", "", "", "", ""},
          {"2", "1", "2", "9400000.00", "1530200.00", "1402100.00", "", "", "", ""},
          {"2", "1", "10", "4200000.00", "702300.45", "650100.00", "", "", "", ""},
          {"2", "1", "90", "17900000.00", "2985400.55", "2760200.10", "", "", "", ""},
          {"2", "1", "150", "12300000.00", "1850300.00", "1720200.00", "2450600.00", "2300100.00",
           "120300.00", "98700.00"},
          {"2", "1", "151", "6100000.00", "930400.20", "880100.00", "1210300.00", "1150200.00",
           "45100.00", "40200.00"},
          {"2", "1", "200", "17800000.00", "2780700.20", "2600300.00", "3660900.00", "3450300.00",
           "165400.00", "138900.00"}}},
        {"RREO_ANEXO06_DIG.XML", {"CODRE", "valor01"}, {{"META", "350000.00"}}},
        {"RREO_ANEXO07.XML",
         {"tipoentidade", "nome", "rp_ant", "rp_exer", "rp_canc", "rp_pago", "rp_apagar", "rpn_ant",
          "rpn_exer", "rpn_liquidado", "rpn_canc", "rpn_pago", "rpn_apagar"},
         {{"E", "PREFEITURA MUNICIPAL", "12000.00", "245300.10", "1500.00", "198400.00", "57400.10",
           "3000.00", "98700.00", "45200.00", "2100.00", "40100.00", "59500.00"},
          {"L", "CÂMARA MUNICIPAL", "0.00", "18400.00", "0.00", "15200.00", "3200.00", "0.00",
           "4200.00", "2100.00", "0.00", "2100.00", "2100.00"},
          {"", "TOTAL", "12000.00", "263700.10", "1500.00", "213600.00", "60600.10", "3000.00",
           "102900.00", "47300.00", "2100.00", "42200.00", "61600.00"}}},
    };
}

}  // namespace

void writeRreoDatasetFiles(const QString& folder) {
    QDir().mkpath(folder);
    for (const StatementFile& s : statements())
        saveStatementFile(s, folder);
    // Both lists go into one folder. Their file names differ, so neither list replaces a file of
    // the other.
    for (const StatementFile& s : educationAndHealthStatements())
        saveStatementFile(s, folder);
}

}  // namespace albor::demo
