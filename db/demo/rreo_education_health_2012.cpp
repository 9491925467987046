/*
 * Supplies the education (annex 8) and health (annex 12) statement files that
 * writeRreoDatasetFiles saves next to the other RREO annexes. In annex 8, PERCENTUAL is the
 * accumulated amount over the current forecast, e.g. 461,050.00 / 1,150,000.00 = 40.09% for tax
 * revenue and 612,300.00 / 1,950,000.00 = 31.40% for teachers' pay. PERCENTUAL_EMP divides the
 * committed amount the same way: 1,890,000.00 / 1,950,000.00 = 96.92%.
 */
#include "demo/demo_parts.h"

namespace albor::demo {

// Education (RREO annex 8) and health (RREO annex 12) spending up to the 2nd bimester of 2012,
// in reais. The tax revenue matches the net current revenue statement: 461,050.00 received
// from January to April.
std::vector<StatementFile> educationAndHealthStatements() {
    // In the health auxiliary file, group 81 is current plus capital spending less spending paid
    // from other resources; for the accumulated column that is 648,200.00 + 21,400.00 − 271,600.00
    // = 398,000.00, and the forecasts and period follow the same rule. The applied percentage is
    // that total over taxes plus transfers: 398,000.00 / (461,050.00 + 3,358,050.00) = 10.42%. On
    // pages 8 to 10, acumulada is prev_inicial less prev_atual and periodo, e.g. 48,300.00 −
    // 1,200.00 − 31,500.00 = 15,600.00.
    return {
        {"RREO_ANEXO08.XML",
         {"BIM", "UNIDADE", "SEQ", "QUADRO", "NOME", "PREV_INICIAL", "PREV_ATUAL", "PERIODO",
          "ACUMULADO", "PERCENTUAL", "RESTOS", "EMPENHADO_ACUM", "PERCENTUAL_EMP"},
         {{"2", "1", "1", "1", "RECEITA DE IMPOSTOS", "1120000.00", "1150000.00", "208050.00",
           "461050.00", "40.09", "0.00", "0.00", "0.00"},
          {"2", "1", "2", "1", "Imposto sobre a Propriedade Predial e Territorial Urbana - IPTU",
           "250000.00", "260000.00", "57300.00", "167800.00", "64.54", "0.00", "0.00", "0.00"},
          {"2", "1", "3", "1", "Imposto sobre Serviços de Qualquer Natureza - ISS", "480000.00",
           "510000.00", "86850.00", "167950.00", "32.93", "0.00", "0.00", "0.00"},
          {"2", "1", "10", "2", "RECEITAS RECEBIDAS DO FUNDEB", "2650000.00", "2700000.00",
           "414000.00", "856900.00", "31.74", "0.00", "0.00", "0.00"},
          {"2", "1", "20", "6", "PAGAMENTO DOS PROFISSIONAIS DO MAGISTÉRIO", "1900000.00",
           "1950000.00", "318400.00", "612300.00", "31.40", "0.00", "1890000.00", "96.92"},
          {"2", "1", "30", "7", "RESTOS A PAGAR INSCRITOS COM DISPONIBILIDADE DO FUNDEB", "0.00",
           "0.00", "0.00", "18500.00", "0.00", "0.00", "0.00", "0.00"},
          {"2", "1", "50", "10", "EDUCAÇÃO INFANTIL", "420000.00", "435000.00", "68200.00",
           "131900.00", "30.32", "4300.00", "402600.00", "92.55"},
          {"2", "1", "80", "13", "RESTOS A PAGAR DE DESPESAS COM MDE INSCRITOS EM 2011", "0.00",
           "0.00", "22400.00", "1150.00", "0.00", "0.00", "0.00", "0.00"},
          {"2", "1", "100", "14", "SALDO FINANCEIRO DO FUNDEB EM 31 DE DEZEMBRO DE 2011", "0.00",
           "0.00", "0.00", "84300.00", "0.00", "0.00", "0.00", "0.00"}}},
        // bim 1: the statement of a bimester (the run refuses the producing module's 2).
        {"RREO_ANEXO12.XML", {"bim", "unidade"}, {{"1", "1"}}},
        // Groups up to 7, 80 and 81 are the lines of the main table; pages 8 to 10 the
        // controls of unpaid and cancelled commitments and of the minimum not applied.
        {"RREO_ANEXO12_AUX.XML",
         {"GRUPO", "PAGINA", "ORDEM", "NOME", "prev_inicial", "prev_atual", "periodo", "perc_emp",
          "nprocessado", "acumulada", "perc"},
         {{"1", "1", "1", "RECEITA DE IMPOSTOS LÍQUIDA (I)", "1120000.00", "1150000.00",
           "208050.00", "0.00", "0.00", "461050.00", "40.09"},
          {"3", "1", "20", "RECEITA DE TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS (II)", "10150000.00",
           "10426600.00", "1600450.00", "0.00", "0.00", "3358050.00", "32.21"},
          {"5", "2", "50", "DESPESAS CORRENTES", "2050000.00", "2120000.00", "1985400.00", "93.65",
           "12300.00", "648200.00", "30.58"},
          {"5", "2", "51", "Pessoal e Encargos Sociais", "1400000.00", "1430000.00", "1398000.00",
           "97.76", "0.00", "462100.00", "32.31"},
          {"6", "2", "60", "DESPESAS DE CAPITAL", "180000.00", "210000.00", "95000.00", "45.24",
           "8500.00", "21400.00", "10.19"},
          {"80", "3", "124", "DESPESAS CUSTEADAS COM OUTROS RECURSOS DESTINADOS À SAÚDE",
           "820000.00", "860000.00", "815300.00", "94.80", "6200.00", "271600.00", "31.58"},
          {"81", "3", "145", "TOTAL DAS DESPESAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE",
           "1410000.00", "1470000.00", "1265100.00", "86.06", "14600.00", "398000.00", "27.07"},
          {"9", "4", "150", "PERCENTUAL DE APLICAÇÃO EM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE", "", "",
           "", "", "", "10.42", ""},
          {"9", "8", "201", "Inscritos em 2011", "48300.00", "1200.00", "31500.00", "", "15600.00",
           "15600.00", ""},
          {"9", "8", "202", "Inscritos em 2010", "12400.00", "2100.00", "6800.00", "", "3500.00",
           "3500.00", ""},
          {"9", "8", "250", "Total", "60700.00", "3300.00", "38300.00", "", "19100.00", "19100.00",
           ""},
          {"9", "9", "260", "Restos a pagar cancelados ou prescritos em 2011", "2800.00", "1500.00",
           "", "", "", "1300.00", ""},
          {"9", "9", "300", "Total", "2800.00", "1500.00", "", "", "", "1300.00", ""},
          {"9", "10", "301", "Diferença de limite não cumprido em 2010", "9800.00", "6500.00", "",
           "", "", "3300.00", ""},
          {"9", "10", "350", "Total", "9800.00", "6500.00", "", "", "", "3300.00", ""}}},
    };
}

}  // namespace albor::demo
