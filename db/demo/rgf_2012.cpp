/*
 * Writes the fiscal management report statements of the 1st semester of 2012 (personnel
 * expenditure, consolidated debt and the pension scheme's debt) as data-packet files into a
 * folder. statements() builds the three StatementFile literals, and writeRgfDatasetFiles hands
 * each one to saveStatementFile with the default reportColumn typing. That typing makes SEQ,
 * ORDEM, semestre and unidade integers, tipogeracao and NOME texts, and the amounts currency
 * floats, so the tenths of a cent in TOTAL are kept as doubles.
 */
#include <QDir>

#include "demo/demo_municipality.h"
#include "demo/statement_file.h"

namespace albor::demo {
namespace {

// The fiscal management reports (RGF) of the 1st semester of 2012, in reais, with the net
// current revenue of the twelve months up to June: 13,012,600.00 (12,490,000.00 in 2011).
std::vector<StatementFile> statements() {
    return {
        // Personnel expenditure of the last twelve months; the printed statement keeps the
        // tenths of a cent of its computed lines.
        {"RGF_ANEXO01_PRINT.XML",
         {"SEQ", "NOME", "RESTOS", "PREV_ATUAL", "TOTAL"},
         {{"1", "DESPESA BRUTA COM PESSOAL (I)", "38200.00", "0.00", "6654210.456"},
          {"2", "Pessoal Ativo", "32100.00", "0.00", "5602310.23"},
          {"3", "Pessoal Inativo e Pensionistas", "6100.00", "0.00", "921900.226"},
          {"4", "Outras despesas de pessoal decorrentes de contratos de terceirização", "0.00",
           "0.00", "130000.00"},
          {"5", "DESPESAS NÃO COMPUTADAS (II)", "0.00", "0.00", "412300.10"},
          {"6", "Indenizações por Demissão e Incentivos à Demissão Voluntária", "0.00", "0.00",
           "35100.10"},
          {"7", "Decorrentes de Decisão Judicial", "0.00", "0.00", "12000.00"},
          {"8", "Despesas de Exercícios Anteriores", "0.00", "0.00", "15200.00"},
          {"9", "Inativos e Pensionistas com Recursos Vinculados", "0.00", "0.00", "350000.00"},
          {"10", "DESPESA LÍQUIDA COM PESSOAL (III) = (I - II)", "38200.00", "0.00", "6241910.356"},
          {"11", "DESPESA TOTAL COM PESSOAL - DTP (IV) = (III)", "38200.00", "0.00", "6241910.356"},
          {"30", "RECEITA CORRENTE LÍQUIDA - RCL (V)", "0.00", "0.00", "13012600.00"},
          {"50", "% da DESPESA TOTAL COM PESSOAL - DTP sobre a RCL (VI) = (IV / V) * 100", "0.00",
           "0.00", "47.97"},
          {"60", "LIMITE MÁXIMO (incisos I, II e III, art. 20 da LRF)", "0.00", "54.00",
           "7026804.00"},
          {"70", "LIMITE PRUDENCIAL (parágrafo único, art. 22 da LRF)", "0.00", "51.30",
           "6675463.80"},
          {"80", "LIMITE DE ALERTA (inciso II do §1º do art. 59 da LRF)", "0.00", "48.60",
           "6324123.60"},
          {"90", "MARGEM ATÉ O LIMITE MÁXIMO", "0.00", "0.00", "784893.644"}}},
        // Consolidated debt: the balances at the end of 2011 and of the 1st semester; the
        // 2nd semester's column is still empty.
        {"RGF_ANEXO02.XML",
         {"tipogeracao", "semestre", "unidade", "ORDEM", "NOME", "Exer_ant", "quadr1", "quadr2"},
         {{"S", "1", "1", "1", "DÍVIDA CONSOLIDADA - DC (I)", "2450000.00", "2312500.00", ""},
          {"S", "1", "1", "2", "Dívida Mobiliária", "0.00", "0.00", ""},
          {"S", "1", "1", "3", "Dívida Contratual", "1850000.00", "1742500.00", ""},
          {"S", "1", "1", "4", "Precatórios posteriores a 05/05/2000", "600000.00", "570000.00",
           ""},
          {"S", "1", "1", "5", "Operações de Crédito inferiores a 12 meses", "0.00", "0.00", ""},
          {"S", "1", "1", "6", "Parcelamento de Dívidas", "0.00", "0.00", ""},
          {"S", "1", "1", "7", "Outras Dívidas", "0.00", "0.00", ""},
          {"S", "1", "1", "20", "DEDUÇÕES (II)", "1320000.00", "1410300.00", ""},
          {"S", "1", "1", "21", "Ativo Disponível", "1380000.00", "1465300.00", ""},
          {"S", "1", "1", "22", "Haveres Financeiros", "15000.00", "12000.00", ""},
          {"S", "1", "1", "23", "(-) Restos a Pagar Processados", "75000.00", "67000.00", ""},
          {"S", "1", "1", "30", "OBRIGAÇÕES NÃO INTEGRANTES DA DC", "0.00", "0.00", ""},
          {"S", "1", "1", "40", "DÍVIDA CONSOLIDADA LÍQUIDA (DCL) (III) = (I - II)", "1130000.00",
           "902200.00", ""},
          {"S", "1", "1", "50", "RECEITA CORRENTE LÍQUIDA - RCL", "12490000.00", "13012600.00", ""},
          {"S", "1", "1", "60", "% da DC sobre a RCL (I/RCL)", "19.62", "17.77", ""},
          {"S", "1", "1", "70", "% da DCL sobre a RCL (III/RCL)", "9.05", "6.93", ""},
          {"S", "1", "1", "85", "LIMITE DEFINIDO POR RESOLUÇÃO DO SENADO FEDERAL - 120%",
           "14988000.00", "15615120.00", ""}}},
        // The pension scheme's debt (IPSM).
        {"RGF_ANEXO02_PR.XML",
         {"SEQ", "NOME", "Exer_ant", "BIM_ANT", "BIM_ATUAL"},
         {{"1", "DÍVIDA CONSOLIDADA PREVIDENCIÁRIA (IV)", "3200000.00", "3150000.00", "3120000.00"},
          {"2", "Passivo Atuarial", "3200000.00", "3150000.00", "3120000.00"},
          {"3", "Demais Dívidas", "0.00", "0.00", "0.00"},
          {"4", "DEDUÇÕES (V)", "2150000.00", "2240500.00", "2310800.00"},
          {"5", "Disponibilidade de Caixa Bruta", "2180000.00", "2262500.00", "2331800.00"},
          {"6", "Investimentos", "0.00", "0.00", "0.00"},
          {"7", "Demais Haveres Financeiros", "0.00", "0.00", "0.00"},
          {"8", "(-) Restos a Pagar Processados", "30000.00", "22000.00", "21000.00"},
          {"9", "OBRIGAÇÕES NÃO INTEGRANTES DA DC", "12000.00", "9500.00", "8200.00"},
          {"999999", "DÍVIDA CONSOLIDADA LÍQUIDA PREVIDENCIÁRIA (VI) = (IV - V)", "1050000.00",
           "909500.00", "809200.00"}}},
    };
}

}  // namespace

// Saving opens each file with Truncate, so any earlier file of the same name is replaced. A write
// error throws FileError and ends the loop, and the files already written stay in place.
void writeRgfDatasetFiles(const QString& folder) {
    // The result of mkpath is not looked at; a folder that cannot be made shows up as the
    // FileError of the first file.
    QDir().mkpath(folder);
    for (const StatementFile& s : statements())
        saveStatementFile(s, folder);
}

}  // namespace albor::demo
