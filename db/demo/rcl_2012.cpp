/*
 * Builds the net current revenue statement files and saves them to a folder. printed() assembles
 * the 2012 statement line by line through printedLine, and typedIn() returns the 2011 monthly
 * totals. writeRclDatasetFiles creates the folder and saves both files. The month columns follow
 * one numbering across the two files: VALOR01 to VALOR12 in the 2011 file and VALOR13 to VALOR24
 * in the 2012 one.
 */
#include <QDir>

#include "demo/demo_municipality.h"
#include "demo/statement_file.h"

namespace albor::demo {
namespace {

// A statement line with its months: VALOR13 to VALOR16 are January to April of 2012 (the
// statement as printed with the 2nd bimester: the later months are still 0) and PREV_ATUAL
// the year's updated forecast.
StatementFile::Row printedLine(const char* seq, const char* nome, const char* jan, const char* feb,
                               const char* mar, const char* apr, const char* forecast) {
    // The first six texts fill SEQ, NOME and VALOR13 to VALOR16. The eight "0.00" texts then fill
    // VALOR17 to VALOR24, and the forecast comes last. That gives 2 + 4 + 8 + 1 = 15 texts, one
    // per column of printed(). Adding a printed month means taking one from the 8 here; otherwise
    // the forecast lands in the wrong column.
    StatementFile::Row row = {seq, nome, jan, feb, mar, apr};
    row.insert(row.end(), 8, "0.00");
    row.push_back(forecast);
    return row;
}

// The net current revenue (RCL) statement of 2012 as printed on screen in the 2nd bimester.
StatementFile printed() {
    StatementFile s{"RREO_ANEXO03_PRINT.XML", {"SEQ", "NOME"}, {}};
    // The month columns must stay in this order, because printedLine places values by position
    // only.
    for (const char* month : {"VALOR13", "VALOR14", "VALOR15", "VALOR16", "VALOR17", "VALOR18",
                              "VALOR19", "VALOR20", "VALOR21", "VALOR22", "VALOR23", "VALOR24"})
        s.columns.push_back(month);
    s.columns.push_back("PREV_ATUAL");
    // The lines add up as printed: sub-lines sum into their totals, and SEQ 45 is SEQ 1 minus SEQ
    // 30. In January, the deductions are 24300.00 + 3200.00 + 170010.00 = 197510.00, and
    // 1343250.00 − 197510.00 = 1145740.00. The forecasts give 16350000.00 − 2418720.00 =
    // 13931280.00. SEQ values jump (22, 30, 34, 37, 38, 45), and changing a sub-line means
    // changing every total above it.
    s.rows = {
        printedLine("1", "RECEITAS CORRENTES (I)", "1343250.00", "1395850.00", "1233000.00",
                    "1286150.00", "16350000.00"),
        printedLine("2", "Receita Tributária", "135000.00", "118000.00", "112600.00", "95450.00",
                    "1150000.00"),
        printedLine("3", "IPTU", "62000.00", "48500.00", "35200.00", "22100.00", "260000.00"),
        printedLine("4", "ISS", "41300.00", "39800.00", "44250.00", "42600.00", "510000.00"),
        printedLine("5", "ITBI", "8200.00", "6900.00", "9450.00", "7300.00", "95000.00"),
        printedLine("6", "IRRF", "18400.00", "18600.00", "18900.00", "19100.00", "230000.00"),
        printedLine("7", "Outras Receitas Tributárias", "5100.00", "4200.00", "4800.00", "4350.00",
                    "55000.00"),
        printedLine("8", "Receita de Contribuições", "28500.00", "28700.00", "28900.00", "29100.00",
                    "345000.00"),
        printedLine("9", "Receita Patrimonial", "6200.00", "5800.00", "6400.00", "6100.00",
                    "72000.00"),
        printedLine("10", "Receita Agropecuária", "0.00", "0.00", "0.00", "0.00", "0.00"),
        printedLine("11", "Receita Industrial", "0.00", "0.00", "0.00", "0.00", "0.00"),
        printedLine("12", "Receita de Serviços", "3100.00", "2900.00", "3300.00", "3000.00",
                    "36000.00"),
        printedLine("13", "Transferências Correntes", "1158050.00", "1230650.00", "1070500.00",
                    "1142300.00", "14600000.00"),
        printedLine("14", "Cota-Parte do FPM", "620400.00", "705300.00", "560800.00", "640200.00",
                    "7900000.00"),
        printedLine("15", "Cota-Parte do ICMS", "185300.00", "172600.00", "190400.00", "181200.00",
                    "2250000.00"),
        printedLine("16", "Cota-Parte do IPVA", "42100.00", "28300.00", "15600.00", "9800.00",
                    "260000.00"),
        printedLine("17", "Cota-Parte do ITR", "1200.00", "300.00", "200.00", "150.00", "4000.00"),
        printedLine("18", "Transferências da LC 87/1996", "1050.00", "1050.00", "1050.00",
                    "1050.00", "12600.00"),
        printedLine("19", "Transferências da LC 61/1989", "2300.00", "2100.00", "2450.00",
                    "2200.00", "27400.00"),
        printedLine("20", "Transferências do FUNDEB", "210500.00", "232400.00", "198700.00",
                    "215300.00", "2700000.00"),
        printedLine("21", "Outras Transferências Correntes", "95200.00", "88600.00", "101300.00",
                    "92400.00", "1446000.00"),
        printedLine("22", "Outras Receitas Correntes", "12400.00", "9800.00", "11300.00",
                    "10200.00", "147000.00"),
        printedLine("30", "DEDUÇÕES (II)", "197510.00", "209110.00", "181410.00", "194380.00",
                    "2418720.00"),
        printedLine("34", "Contrib. do Servidor para o Plano de Previdência", "24300.00",
                    "24400.00", "24600.00", "24700.00", "295000.00"),
        printedLine("37", "Compensação Financ. entre Regimes Previd.", "3200.00", "3200.00",
                    "3200.00", "3200.00", "38400.00"),
        printedLine("38", "Dedução de Receita para Formação do FUNDEB", "170010.00", "181510.00",
                    "153610.00", "166480.00", "2085320.00"),
        printedLine("45", "RECEITA CORRENTE LÍQUIDA (I - II)", "1145740.00", "1186740.00",
                    "1051590.00", "1091770.00", "13931280.00"),
    };
    return s;
}

// The months of 2011 typed in the fiscal-report module: the totals only.
StatementFile typedIn() {
    // These are the same SEQ 1, 30 and 45 as in the printed statement, and the same rule holds: in
    // January, 1238400.00 − 182300.00 = 1056100.00.
    return {"RREO_ANEXO03_DADOS.XML",
            {"SEQ", "NOME", "VALOR01", "VALOR02", "VALOR03", "VALOR04", "VALOR05", "VALOR06",
             "VALOR07", "VALOR08", "VALOR09", "VALOR10", "VALOR11", "VALOR12"},
            {{"1", "RECEITAS CORRENTES (I)", "1238400.00", "1287100.00", "1142600.00", "1190300.00",
              "1205800.00", "1176200.00", "1221900.00", "1158700.00", "1169400.00", "1213500.00",
              "1247800.00", "1402300.00"},
             {"30", "DEDUÇÕES (II)", "182300.00", "193600.00", "168900.00", "176200.00",
              "178400.00", "172900.00", "180100.00", "170300.00", "171800.00", "179200.00",
              "184600.00", "205700.00"},
             {"45", "RECEITA CORRENTE LÍQUIDA (I - II)", "1056100.00", "1093500.00", "973700.00",
              "1014100.00", "1027400.00", "1003300.00", "1041800.00", "988400.00", "997600.00",
              "1034300.00", "1063200.00", "1196600.00"}}};
}

}  // namespace

void writeRclDatasetFiles(const QString& folder) {
    QDir().mkpath(folder);
    // Both files are saved without a column function, unlike the budget-guidelines files, which
    // pass ldoColumn.
    saveStatementFile(printed(), folder);
    saveStatementFile(typedIn(), folder);
}

}  // namespace albor::demo
