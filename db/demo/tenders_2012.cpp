/*
 * Writes the demo's 2012 procurement records into the database: tenders with their participants
 * and bids, the contracts signed from them, contract additives, and agreements with their
 * settlements. Each writer keeps its rows as a local table of literals and writes them through
 * RowInsert, with dates going through day() and amounts through amount(). The rows refer to one
 * another by tender number, contract code and agreement number, and writeTendersAndAgreements2012
 * runs the writers so that rows referred to are written before the rows citing them.
 */
#include "demo/demo_parts.h"
#include "demo/literals.h"
#include "demo/row_insert.h"

namespace albor::demo {
namespace {

// An empty text gives an empty Value instead of a date; every date written in this file is
// non-empty.
Value day(const char* text) {
    return *text ? Value(date(text)) : Value();
}

// Each tender is written twice: as its CADLIC row, and as a CADLICITACAO row. In the second row,
// NLICITACAO and NUMLIC both take the tender's number, and LICITACAO takes its printed number.
// Both statements are prepared once, before the loop.
void writeTenders(fb::Connection& db) {
    struct Tender {
        int number;
        int entity;
        const char* process;
        const char* printed;
        const char* receipt;
        const char* object;
        const char* modality;
        const char* issued;
        const char* published;
        const char* value;
    };
    // Each tender's value equals the sum of its winning bids in writeBids for tenders 1 to 7 and
    // 9; tender 3, for example, totals eight items to 18,450.00. The first object keeps a CRLF
    // line break inside its text.
    const Tender tenders[] = {
        {1, 1, "015/2012", "PP 003/2012", "12000003152",
         "Registro de preços para aquisição de medicamentos da farmácia básica\r\n"
         "destinados à rede municipal de saúde",
         "PP01", "15.02.2012", "17.02.2012", "480000.00"},
        {2, 1, "032/2012", "TP 001/2012", "12000004410",
         "Contratação de empresa para execução de pavimentação asfáltica e drenagem no Bairro "
         "Jardim das Flores",
         "TOM6", "12.04.2012", "13.04.2012", "1450000.00"},
        {3, 1, "041/2012", "CV 002/2012", "12000005120",
         "Aquisição de material de expediente para as secretarias municipais", "CCO5", "08.06.2012",
         "08.06.2012", "18450.00"},
        {4, 1, "055/2012", "CP 001/2012", "12000006730",
         "Contratação de empresa para construção de Escola Municipal de Ensino Fundamental com "
         "12 salas de aula",
         "CON7", "03.08.2012", "06.08.2012", "1500000.00"},
        {5, 1, "070/2012", "DL 004/2012", "12000008015",
         "Contratação emergencial de transporte escolar para a zona rural", "DIS8", "10.10.2012",
         "11.10.2012", "30000.00"},
        {6, 1, "081/2012", "IN 002/2012", "12000009321",
         "Contratação de instrutor para curso de capacitação em gestão pública", "INE9",
         "05.12.2012", "06.12.2012", "12000.00"},
        {7, 2, "012/2012", "CV 001/2012", "12000007004",
         "Aquisição de material de expediente para a Câmara Municipal", "CCO2", "04.09.2012",
         "05.09.2012", "4500.00"},
        {8, 1, "026/2012", "LE 001/2012", "12000003870",
         "Leilão de veículos e máquinas inservíveis do pátio municipal", "LE10", "12.03.2012",
         "14.03.2012", "85000.00"},
        {9, 1, "029/2012", "DL 002/2012", "12000004105",
         "Aquisição de gêneros alimentícios para a merenda escolar - chamada pública", "DIS1",
         "03.04.2012", "04.04.2012", "24000.00"},
    };
    RowInsert insert(db, "CADLIC",
                     {"NUMLIC", "EMPRESA", "PROCESSO", "PROCLIC", "RECIBO_TCE_QZ", "DISCR",
                      "MODLIC", "DATAE", "DTPUB", "VALOR"});
    RowInsert cited(db, "CADLICITACAO", {"NLICITACAO", "NUMLIC", "LICITACAO"});
    for (const Tender& t : tenders) {
        insert.row({t.number, t.entity, t.process, t.printed, t.receipt, t.object, t.modality,
                    day(t.issued), day(t.published), amount(t.value)});
        cited.row({t.number, t.number, t.printed});
    }
}

// Participants and their bids; SUBEM 1 marks the bids that won their item.
void writeBids(fb::Connection& db) {
    // Every bidder in CADPRO below also appears here as a participant of the same tender. Each
    // RowInsert used here is a temporary that prepares its statement, writes its rows and is
    // destroyed at the end of the expression, so the two PROLIC writes prepare the statement
    // twice.
    RowInsert(db, "PROLIC", {"NUMLIC", "CODIF"})
        .rows({{1, 12},
               {1, 25},
               {1, 26},
               {2, 10},
               {2, 11},
               {2, 24},
               {3, 14},
               {3, 28},
               {3, 29},
               {4, 10},
               {4, 24},
               {5, 13},
               {6, 22},
               {7, 14},
               {7, 28},
               {7, 29}});
    // The auction's bidders and the chamada pública's single supplier.
    RowInsert(db, "PROLIC", {"NUMLIC", "CODIF"}).rows({{8, 18}, {8, 19}, {8, 13}, {9, 18}});
    struct Bid {
        int tender;
        int item;
        int bidder;
        int won;
        const char* value;
    };
    // Each item of each tender has exactly one bid with won 1. Where an item has rivals, the
    // winner is the lower bid, e.g. 85,000.00 against 91,000.00. The auction (tender 8) is the
    // exception: 42,000.00 wins over 40,500.00.
    const Bid bids[] = {
        {1, 1, 12, 1, "85000.00"},   {1, 1, 26, 0, "91000.00"},   {1, 2, 12, 1, "62000.00"},
        {1, 3, 12, 1, "48000.00"},   {1, 4, 25, 1, "96000.00"},   {1, 4, 12, 0, "99500.00"},
        {1, 5, 12, 1, "105000.00"},  {1, 6, 25, 1, "84000.00"},   {1, 6, 26, 0, "88000.00"},
        {2, 1, 11, 1, "1450000.00"}, {2, 1, 10, 0, "1512000.00"}, {2, 1, 24, 0, "1498000.00"},
        {3, 1, 14, 1, "2400.00"},    {3, 2, 14, 1, "3150.00"},    {3, 3, 14, 1, "1980.00"},
        {3, 4, 28, 1, "2600.00"},    {3, 5, 14, 1, "1720.00"},    {3, 6, 28, 1, "2900.00"},
        {3, 7, 14, 1, "2350.00"},    {3, 8, 14, 1, "1350.00"},    {3, 8, 29, 0, "1490.00"},
        {4, 1, 10, 1, "1500000.00"}, {4, 1, 24, 0, "1560000.00"}, {5, 1, 13, 1, "30000.00"},
        {6, 1, 22, 1, "12000.00"},   {7, 1, 14, 1, "1800.00"},    {7, 2, 14, 1, "1200.00"},
        {7, 3, 29, 1, "1500.00"},    {7, 3, 28, 0, "1640.00"},    {8, 1, 19, 1, "42000.00"},
        {8, 2, 19, 1, "18500.00"},   {8, 3, 13, 1, "9800.00"},    {8, 1, 18, 0, "40500.00"},
        {9, 1, 18, 1, "14000.00"},   {9, 2, 18, 1, "10000.00"},
    };
    RowInsert insert(db, "CADPRO", {"NUMLIC", "ITEM", "CODIF", "SUBEM", "VATO1"});
    for (const Bid& b : bids)
        insert.row({b.tender, b.item, b.bidder, b.won, amount(b.value)});
}

// Contracts cite their tender by its number in CADLICITACAO; agreements are registered as
// contracts too, so that transfers and additives can be reached through the commitments.
void writeContracts(fb::Connection& db) {
    struct Contract {
        const char* code;
        int creditor;
        int tender;
        const char* process;
        const char* modality;
        const char* value;
        const char* from;
        const char* to;
        const char* signedOn;
        const char* published;
    };
    // The contracts follow the tenders' winners. 021/2012 and 022/2012 split tender 1 by what
    // creditors 12 and 25 won: 85,000.00 + 62,000.00 + 48,000.00 + 105,000.00 = 300,000.00, and
    // 96,000.00 + 84,000.00 = 180,000.00. Tender 0 marks 045/2012 and the three CV- rows, which
    // cite none of the tenders written here. The CV- rows' process numbers, values and start dates
    // repeat those of agreements 1 to 3.
    const Contract contracts[] = {
        {"021/2012", 12, 1, "015/2012", "PREGÃO PRESENCIAL", "300000.00", "01.03.2012",
         "28.02.2013", "27.02.2012", "29.02.2012"},
        {"022/2012", 25, 1, "015/2012", "PREGÃO PRESENCIAL", "180000.00", "01.03.2012",
         "28.02.2013", "27.02.2012", "29.02.2012"},
        {"034/2012", 11, 2, "032/2012", "TOMADA DE PREÇOS", "1450000.00", "02.05.2012",
         "31.03.2013", "27.04.2012", "30.04.2012"},
        {"030/2012", 18, 9, "029/2012", "DISPENSA DE LICITAÇÃO", "24000.00", "10.04.2012",
         "31.12.2012", "09.04.2012", "10.04.2012"},
        {"045/2012", 23, 0, "048/2012", "DISPENSA DE LICITAÇÃO", "60000.00", "16.07.2012",
         "31.12.2012", "14.07.2012", "16.07.2012"},
        {"060/2012", 10, 4, "055/2012", "CONCORRÊNCIA", "1500000.00", "03.09.2012", "02.09.2013",
         "31.08.2012", "31.08.2012"},
        {"071/2012", 13, 5, "070/2012", "CONTRATAÇÃO EMERGENCIAL", "30000.00", "15.10.2012",
         "14.12.2012", "15.10.2012", "16.10.2012"},
        {"CV-001/2012", 16, 0, "022/2012", "CONVÊNIO", "120000.00", "05.03.2012", "31.12.2012",
         "05.03.2012", "07.03.2012"},
        {"CV-002/2012", 15, 0, "050/2012", "CONVÊNIO", "600000.00", "02.07.2012", "31.12.2012",
         "02.07.2012", "04.07.2012"},
        {"CV-003/2012", 30, 0, "075/2012", "CONVÊNIO", "25000.00", "09.11.2012", "31.03.2013",
         "09.11.2012", "12.11.2012"},
    };
    RowInsert insert(db, "CONTRATOS",
                     {"CODIGO", "CODIF", "NUMLIC", "NPROLI", "MODALI", "VALCON", "VIGENI", "VIGENF",
                      "DTASSI", "DTPUBL"});
    // NUMLIC goes through optionalKey, because four contracts carry tender 0.
    for (const Contract& c : contracts)
        insert.row({c.code, c.creditor, optionalKey(c.tender), c.process, c.modality,
                    amount(c.value), day(c.from), day(c.to), day(c.signedOn), day(c.published)});
}

void writeAdditives(fb::Connection& db) {
    struct Additive {
        const char* contract;
        const char* term;
        const char* description;
        const char* value;
        const char* date;
        const char* ends;
    };
    // Each additive names its contract by the CODIGO that writeContracts wrote. The 75,000.00 is
    // 25% of the 300,000.00 of contract 021/2012, and the two extensions of term carry 0.00.
    const Additive additives[] = {
        {"021/2012", "1º Termo Aditivo", "Acréscimo de 25% no quantitativo de medicamentos",
         "75000.00", "10.09.2012", "28.02.2013"},
        {"034/2012", "1º Termo Aditivo", "Prorrogação do prazo de execução por 60 dias", "0.00",
         "20.11.2012", "31.05.2013"},
        {"034/2012", "2º Termo Aditivo", "Acréscimo de serviços de drenagem pluvial", "145000.00",
         "14.12.2012", "31.05.2013"},
        {"045/2012", "1º Termo Aditivo", "Reajuste contratual pelo IPCA", "1800.00", "20.11.2012",
         "31.12.2012"},
        {"CV-001/2012", "1º Termo Aditivo", "Ampliação do número de atendimentos", "20000.00",
         "10.08.2012", "31.12.2012"},
        {"CV-002/2012", "1º Termo Aditivo", "Prorrogação da vigência do convênio", "0.00",
         "20.12.2012", "30.06.2013"},
    };
    RowInsert insert(db, "CONTRATOSADITAMENTO",
                     {"CONTRATO", "TERMO", "DESCRICAO", "VALOR", "DTLAN", "DATAENCERRAMENTO"});
    for (const Additive& a : additives)
        insert.row({a.contract, a.term, a.description, amount(a.value), day(a.date), day(a.ends)});
}

// NUMERO holds the recipient as the product keeps it; the commitments made under each
// agreement name it in CONVENIO.
void writeAgreements(fb::Connection& db) {
    struct Agreement {
        int number;
        const char* process;
        const char* recipient;
        const char* object;
        const char* source;
        const char* value;
        const char* starts;
        const char* ends;
        const char* published;
        const char* account;
        const char* balanceAccount;
    };
    // CONVENIO takes the agreement number that the CADCONVQUITADO rows below refer to. EMPRESA is
    // written as 1 for every agreement.
    const Agreement agreements[] = {
        {1, "022/2012", "APAE de São João das Palmeiras",
         "Atendimento educacional especializado a pessoas com deficiência", "001", "120000.00",
         "05.03.2012", "31.12.2012", "07.03.2012", "0004", "1.1.3.4.1.01"},
        {2, "050/2012", "Hospital e Maternidade Santa Luzia",
         "Complementação do atendimento hospitalar e ambulatorial ao SUS", "202", "600000.00",
         "02.07.2012", "31.12.2012", "04.07.2012", "0003", "1.1.3.4.1.02"},
        {3, "075/2012", "Associação Comunitária do Bairro São José",
         "Oficinas de convivência para idosos do Bairro São José", "001", "25000.00", "09.11.2012",
         "31.03.2013", "12.11.2012", "0004", "1.1.3.4.1.03"},
    };
    RowInsert insert(db, "CADCONV",
                     {"CONVENIO", "EMPRESA", "PROCESSO", "NUMERO", "ESPECIF", "FONCODIGO", "VALOR",
                      "DATA", "DTVENC", "DTPUB", "CONTA", "BALCO"});
    for (const Agreement& a : agreements)
        insert.row({a.number, 1, a.process, a.recipient, a.object, a.source, amount(a.value),
                    day(a.starts), day(a.ends), day(a.published), a.account, a.balanceAccount});
    // Agreement 1 is settled in two payments of 60,000.00, making up its 120,000.00. Agreement 2
    // is settled in a single 600,000.00 payment, and agreement 3 has no settlement.
    RowInsert(db, "CADCONVQUITADO", {"CONVENIO", "DTLAN", "VALOR"})
        .rows({{1, date("30.06.2012"), amount("60000.00")},
               {1, date("20.12.2012"), amount("60000.00")},
               {2, date("31.12.2012"), amount("600000.00")}});
}

}  // namespace

// Nothing here opens a transaction; each row is written in whatever transaction the connection has
// open. If a write fails part way, the rows before it stay written unless that transaction is
// rolled back.
void writeTendersAndAgreements2012(fb::Connection& db) {
    writeTenders(db);
    writeBids(db);
    writeContracts(db);
    writeAdditives(db);
    writeAgreements(db);
}

}  // namespace albor::demo
