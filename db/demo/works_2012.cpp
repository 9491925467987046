/*
 * Inserts the 2012 demo works register into four tables: the works with their sources of funds,
 * one contract per work, monitoring events, and contract additives. writeWorks2012 runs the
 * writers in that order. Each work therefore exists before the contract that cites its CODIGO in
 * CODOBRA, and each contract exists before the events and additives that cite it in CODCONTOBRA.
 * Amounts and dates are given as text through amount() and date(). Works and contracts also carry
 * the record's month in MES and the year in ANO.
 */
#include "demo/demo_parts.h"
#include "demo/literals.h"
#include "demo/row_insert.h"

namespace albor::demo {
namespace {

// Works with their sources of funds; an unused second or third source is "000" with no
// amount, or left empty (the bridge), which the works file writes as zeros too.
void writeWorksOnly(fb::Connection& db) {
    // CODIGO runs from 1 to 5. VLRORCAMENTO is the sum of the sources used. For example, work 2
    // takes 1200000.00 from source 601 and 300000.00 from source 101, a budget of 1500000.00. Work
    // 3 takes 200000.00 plus 40000.00, which gives 240000.00. EMPRESA is 2 only for work 4 and 1
    // for the others.
    RowInsert(db, "ALBOR_OBRA",
              {"CODIGO", "DESCRICAO", "OBJETIVO", "LOCALIZACAO", "CODCIDADE", "FONTE1",
               "VLR_FONTE1", "FONTE2", "VLR_FONTE2", "FONTE3", "VLR_FONTE3", "VLRORCAMENTO",
               "PROJETOEXISTENTE", "OBS", "EMPRESA", "MES", "ANO"})
        .rows({
            {1, "Pavimentação asfáltica e drenagem das ruas do Bairro Jardim das Flores",
             "Melhorar a mobilidade urbana", "Bairro Jardim das Flores", "354120", "001",
             amount("1450000.00"), "000", amount("0.00"), "000", amount("0.00"),
             amount("1450000.00"), "Projeto básico e executivo nº 12/2011",
             "Obra contratada por tomada de preços", 1, "04", "2012"},
            {2, "Construção de Escola Municipal de Ensino Fundamental com 12 salas de aula",
             "Ampliar as vagas do ensino fundamental", "Rua das Orquídeas, s/n - Vila Nova",
             "354120", "601", amount("1200000.00"), "101", amount("300000.00"), "000",
             amount("0.00"), amount("1500000.00"), "Projeto padrão do FNDE adaptado",
             "Convênio com o FNDE", 1, "08", "2012"},
            {3, "Construção da Unidade Básica de Saúde Vila Nova",
             "Ampliar a cobertura da atenção básica", "Avenida Brasil, 2300 - Vila Nova", "354120",
             "601", amount("200000.00"), "201", amount("40000.00"), "000", amount("0.00"),
             amount("240000.00"), "Projeto padrão do Ministério da Saúde", "", 1, "10", "2012"},
            {4, "Reforma e ampliação do plenário da Câmara Municipal",
             "Adequar o plenário à acessibilidade", "Rua Tiradentes, 55 - Centro", "354120", "001",
             amount("97500.00"), "000", amount("0.00"), "000", amount("0.00"), amount("97500.00"),
             "Projeto de reforma nº 03/2011", "", 2, "02", "2012"},
            {5, "Recuperação da ponte sobre o Ribeirão Claro na Estrada Municipal JP-040",
             "Restabelecer o tráfego da estrada vicinal", "Estrada Municipal JP-040, km 7",
             "354120", "001", amount("186000.00"), "", amount(""), "", amount(""),
             amount("186000.00"), "Laudo técnico da Defesa Civil nº 02/2012",
             "Obra emergencial após as chuvas de fevereiro", 1, "03", "2012"},
        });
}

// One contract per work, with CODIGO equal to CODOBRA. For contracts 1, 2, 3 and 5,
// EXECUTADOEXERCICIO plus AEXECUTAR equals VALORCONTRATO. For example, 1300000.00 + 150000.00 =
// 1450000.00 for contract 1, and 120000.00 + 66000.00 = 186000.00 for contract 5.
void writeContracts(fb::Connection& db) {
    // Contract 4 is the exception. VALORCONTRATO stays at the signed 85000.00, while the executed
    // 97500.00 includes the 12500.00 of its additive, which writeAdditives inserts. Contracts 2
    // and 4 share one contractor and CNPJ, and contracts 1, 3 and 5 share one inspector.
    RowInsert(db, "ALBOR_CONTOBRA",
              {"CODIGO", "CODOBRA", "SERVICO", "PROCLICIT", "EMPRESA", "CNPJ", "NUMEROCONTRATO",
               "VALORCONTRATO", "EXECUTADOEXERCICIO", "AEXECUTAR", "INICIOCONTRATO", "FIMCONTRATO",
               "ART", "ISS", "CMA", "INSS", "FISCALCONTRATO", "MES", "ANO"})
        .rows({
            {1, 1, "Execução de pavimentação asfáltica, guias, sarjetas e drenagem", "032/2012",
             "Pavimentadora São Jorge S.A.", "52789012000140", "034/2012", amount("1450000.00"),
             amount("1300000.00"), amount("150000.00"), date("02.05.2012"), date("31.03.2013"),
             "ART 9221220120345678", amount("65000.00"), "CMA-0412", amount("159500.00"),
             "Eng. Ricardo Almeida Souza - CREA 5061234567", "05", "2012"},
            {2, 2, "Construção de prédio escolar com 12 salas, quadra e refeitório", "055/2012",
             "Construtora Vale Verde Ltda.", "41678901000114", "060/2012", amount("1500000.00"),
             amount("500000.00"), amount("1000000.00"), date("03.09.2012"), date("02.09.2013"),
             "ART 9221220120398765", amount("25000.00"), "CMA-0913", amount("55000.00"),
             "Eng. Beatriz Helena Castro - CREA 5069876543", "09", "2012"},
            {3, 3, "Construção de unidade básica de saúde porte I", "066/2012",
             "Engenharia e Construções Horizonte Ltda.", "52890123000149", "068/2012",
             amount("240000.00"), amount("240000.00"), amount("0.00"), date("15.10.2012"),
             date("14.04.2013"), "ART 9221220120411223", amount("12000.00"), "CMA-1022",
             amount("26400.00"), "Eng. Ricardo Almeida Souza - CREA 5061234567", "10", "2012"},
            {4, 4, "Reforma do plenário com rampas de acesso e adequação elétrica", "005/2012",
             "Construtora Vale Verde Ltda.", "41678901000114", "008/2012", amount("85000.00"),
             amount("97500.00"), amount("0.00"), date("05.03.2012"), date("03.06.2012"),
             "ART 9221220120100451", amount("4250.00"), "CMA-0305", amount("9350.00"),
             "Arq. Fernanda Lima Rocha - CAU A12345-6", "03", "2012"},
            {5, 5, "Recuperação estrutural da ponte e aterro das cabeceiras", "012/2012",
             "Pontes e Estruturas Paulista Ltda.", "04567890000179", "015/2012",
             amount("186000.00"), amount("120000.00"), amount("66000.00"), date("19.03.2012"),
             date("17.07.2012"), "ART 9221220120154321", amount("9300.00"), "CMA-0319",
             amount("20460.00"), "Eng. Ricardo Almeida Souza - CREA 5061234567", "03", "2012"},
        });
}

// Monitoring events with the situation codes of the works register ("1" contracted and
// waiting to "7" unfinished).
void writeMonitoring(fb::Connection& db) {
    // Events cite contracts by CODCONTOBRA and are in date order within each contract, so a
    // contract's last event gives its situation at year end. Contract 1 goes from 2 to 3, then to
    // 4 when rains delay the drainage, and back to 3. Contract 4 ends at 6, with the work
    // delivered. Contract 5 stops at 5 until the stream recedes. RESPONSAVEIS joins several names
    // with semicolons.
    RowInsert(db, "ALBOR_ACOMPOBRA",
              {"CODIGO", "CODCONTOBRA", "DATAEVENTO", "RESPONSAVEIS", "SITOBRA", "JUSTIFICATIVA"})
        .rows({
            {1, 1, date("10.05.2012"), "Roberto Carlos Dias; Ricardo Almeida Souza", "2",
             "Ordem de serviço emitida"},
            {2, 1, date("15.06.2012"), "Ricardo Almeida Souza", "3", "Obra em ritmo normal"},
            {3, 1, date("20.09.2012"), "Ricardo Almeida Souza", "4",
             "Chuvas acima da média atrasaram a drenagem"},
            {4, 1, date("10.12.2012"), "Ricardo Almeida Souza", "3", "Ritmo normal retomado"},
            {5, 2, date("10.09.2012"), "Luciana Ferreira Campos; Beatriz Helena Castro", "2",
             "Ordem de serviço emitida"},
            {6, 2, date("15.11.2012"), "Beatriz Helena Castro", "3", "Fundações concluídas"},
            {7, 3, date("20.10.2012"), "Fernando Augusto Ribeiro", "1",
             "Aguardando a liberação do terreno"},
            {8, 4, date("20.03.2012"), "Fernanda Lima Rocha", "3", "Obra em ritmo normal"},
            {9, 4, date("30.05.2012"), "Fernanda Lima Rocha", "6", "Obra entregue"},
            {10, 5, date("26.03.2012"), "Roberto Carlos Dias; Ricardo Almeida Souza", "3",
             "Ordem de serviço emitida e canteiro instalado"},
            {11, 5, date("27.04.2012"), "Ricardo Almeida Souza", "5",
             "Paralisada até a vazante do ribeirão"},
        });
}

// Additives cite contracts by CODCONTOBRA and are numbered per contract, so contract 1 has both
// 01/2012 and 02/2012. VALORADITADO is the contract value after the additive. Contract 4 goes
// 85000.00 + 12500.00 = 97500.00. Contract 1 stays at 1450000.00 after a term-only additive with
// VALOR 0.00, then reaches 1450000.00 + 145000.00 = 1595000.00.
void writeAdditives(fb::Connection& db) {
    // PRAZO is the term before the additive and PRAZOADITADO the term after, both as text.
    // Contract 4 goes from 60 to 90 days and contract 5 from 120 to 150 days, while contract 1's
    // second additive keeps 13 months and adds only value. Each row repeats the ART of the
    // contract it amends.
    RowInsert(db, "ALBOR_ADITOBRA",
              {"CODIGO", "CODCONTOBRA", "NUMEROADITIVO", "DATAADITIVO", "PRAZO", "PRAZOADITADO",
               "VALOR", "ART", "MOTIVO", "VALORADITADO"})
        .rows({
            {1, 4, "01/2012", date("25.04.2012"), "60 dias", "90 dias", amount("12500.00"),
             "ART 9221220120100451", "Rampas de acesso não previstas no projeto",
             amount("97500.00")},
            {2, 1, "01/2012", date("20.11.2012"), "11 meses", "13 meses", amount("0.00"),
             "ART 9221220120345678", "Chuvas acima da média", amount("1450000.00")},
            {3, 1, "02/2012", date("14.12.2012"), "13 meses", "13 meses", amount("145000.00"),
             "ART 9221220120345678", "Acréscimo de serviços de drenagem pluvial",
             amount("1595000.00")},
            {4, 5, "01/2012", date("30.04.2012"), "120 dias", "150 dias", amount("0.00"),
             "ART 9221220120154321", "Prazo estendido pela cheia do ribeirão", amount("186000.00")},
        });
}

}  // namespace

// Writes the referenced rows first: works, then contracts, then the monitoring events and
// additives that cite contracts.
void writeWorks2012(fb::Connection& db) {
    writeWorksOnly(db);
    writeContracts(db);
    writeMonitoring(db);
    writeAdditives(db);
}

}  // namespace albor::demo
