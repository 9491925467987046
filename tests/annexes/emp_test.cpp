/*
 * Tests the EMP annex file EMP0212.TXT. It holds a header, then record groups per commitment (type
 * 1 for a commitment of the bimester, followed by its type-2 payments, type-3 annulments and
 * type-4 payment returns), then a type-9 trailer. The fixture constructor loads allocations,
 * suppliers, bank accounts and a bidding. Each test adds entries, liquidations, invoices and
 * payments, runs generate("EMP") and compares the file and the error log byte for byte with
 * records rebuilt by the helpers below. Every record helper fills 270 characters before the
 * sequence number.
 */
#include <gtest/gtest.h>

#include "annex_fixture.h"
#include "byte_fields.h"

using namespace albor;
using namespace albor::test;
using dbbuild::money;

namespace {

// Record type 1, field by field; `period` is bim and ANO.
struct CommitmentLine {
    const char* empenho;
    QByteArray processo;
    const char* tipo;
    const char* licitacao;
    const char* elemento;
    const char* fonte;  // already zero-filled to 3
    // Goes through pad to one character, so an empty value writes a blank, as c150 expects.
    const char* tipoFor;
    const char* documento;
    QByteArray credor;
    const char* data;
    const char* valor;  // 14 digits
    // Inserted raw, so it must be exactly two characters.
    const char* fundef;
    const char* institucional;
    const char* funcional;
    const char* programatica;

    // Widths 1 + period 6 + 12 + 1 + 20 + 1 + 30 + 6 + 3 + 1 + 14 + 50 + 10 + 14 + 2 + 2 + 20 + 20
    // + 50 + 7 make 270. tipo, fonte, data, valor and fundef are inserted raw, so they must be 1,
    // 3, 10, 14 and 2 wide. The default period 022012 is bimester 02 of 2012.
    QByteArray at(int n, const char* period = "022012") const {
        return "1" + QByteArray(period) + pad(empenho, 12) + " " + pad(processo, 20) + tipo +
               pad(licitacao, 30) + pad(elemento, 6) + fonte + pad(tipoFor, 1) +
               pad(documento, 14) + pad(credor, 50) + data + valor + fundef + "00" +
               pad(institucional, 20) + pad(funcional, 20) + pad(programatica, 50) +
               QByteArray(7, ' ') + end(n);
    }
};

// Record type 2.
QByteArray paymentLine(const char* empenho, const char* obCheque, const char* data,
                       const char* serie, const char* nota, const char* dataNota, const char* chave,
                       const char* valor, const char* documento, const char* conta, int n) {
    // The period 022012 is fixed after the type digit, so this helper serves only bimester 02.
    // Widths 7 + 12 + 30 + 1 + 10 + 12 + 12 + 10 + 50 + 14 + 14 + 50 + 48 make 270, with valor raw
    // at 14.
    return "2022012" + pad(empenho, 12) + pad(obCheque, 30) + " " + pad(data, 10) + pad(serie, 12) +
           pad(nota, 12) + pad(dataNota, 10) + pad(chave, 50) + valor + pad(documento, 14) +
           pad(conta, 50) + QByteArray(48, ' ') + end(n);
}

// Record type 3.
QByteArray annulmentLine(const char* empenho, const char* valor, const QByteArray& motivo,
                         const char* data, int n, const char* period = "022012") {
    // The commitment number fills both 12-character fields. Widths 7 + 12 + 12 + 1 + 14 + 50 + 10
    // + 164 make 270, with valor and data raw at 14 and 10.
    return "3" + QByteArray(period) + pad(empenho, 12) + pad(empenho, 12) + " " + valor +
           pad(motivo, 50) + data + QByteArray(164, ' ') + end(n);
}

// Record type 4.
QByteArray paymentAnnulmentLine(const char* obCheque, const char* nota, const char* valor,
                                const char* data, const char* empenho, int n) {
    // Widths 7 + 30 + 12 + 1 + 14 + 10 + 12 + 184 make 270, with valor and data raw at 14 and 10.
    return "4022012" + pad(obCheque, 30) + pad(nota, 12) + " " + valor + data + pad(empenho, 12) +
           QByteArray(184, ' ') + end(n);
}

QByteArray trailer(int n) {
    // One 9 and 269 blanks match the 270 characters of every other record.
    return "9" + QByteArray(269, ' ') + end(n);
}

QByteArray emptyLog() {
    // The text file() is expected to return for the error log of a run that logs nothing.
    return "<missing log_erro_EMP0212.dat>";
}

// The classification of allocation 10 and 11 as the commitment record shows it.
CommitmentLine onTen(const char* empenho, const char* tipoFor, const char* documento,
                     const QByteArray& credor, const char* data, const char* valor) {
    // Codes of allocation 10: element 339039 from category 3, group 3, modality 90 and element 39;
    // source 001; function 04.122; and 000220030001 from program 0002, project 2003 and action
    // 0001. Type O and fundef 00 are what most commitments here show, and tests overwrite them
    // where they differ.
    return {empenho, "",   "O",   "",   "339039", "001",    tipoFor,       documento,
            credor,  data, valor, "00", "020003", "04.122", "000220030001"};
}

struct EmpTest : AnnexFixture {
    EmpTest() {
        // Allocation 11 has an empty source and no fund, 20 belongs to entity 2, and 30 is
        // extra-budgetary. Allocations 10 and 30 share fund 3.
        db.rows("DESDIS",
                {"FICHA", "EMPRESA", "FUNDO", "PODER", "ORGAO", "FUNCAO", "SUBFUNCAO", "PROGRAMA",
                 "PROJATIV", "ACAO", "CATEGORIA", "GRUPO", "MODALIDADE", "ELEMENTO", "FONCODIGO",
                 "EXTRA"},
                {{10, 1, 3, "02", "003", "04", "122", "0002", "2003", "0001", "3", "3", "90", "39",
                  "001", "N"},
                 {11, 1, Value(), "02", "004", "12", "361", "0010", "2010", "0002", "4", "4", "90",
                  "51", "", "N"},
                 {20, 2, Value(), "01", "001", "01", "031", "0001", "2001", "0001", "3", "1", "90",
                  "11", "1", "N"},
                 {30, 1, 3, "02", "003", "04", "122", "0002", "2003", "0001", "3", "3", "90", "39",
                  "001", "S"}});
        // Supplier rows for each document case: two CNPJ and two CPF, of which the log rejects
        // 11222333000180 and 11144477736. Then a type 03, a NULL document, and a supplier with no
        // type and an empty document.
        db.rows("DESFOR", {"CODIF", "CODTIP", "INSMF", "NOME"},
                {{1, "01", "11.222.333/0001-81", "Construtora D'Ávila Ltda."},
                 {2, "01", "11.222.333/0001-80", "Papelaria Central Ltda."},
                 {3, "02", "111.444.777-35", "Maria Aparecida dos Santos"},
                 {4, "02", "111.444.777-36", "João Batista Ferreira"},
                 {5, "03", "12.345.678/0001-90", "Cooperativa Vida Nova"},
                 {6, "01", Value(), "Fornecedor Sem Documento"},
                 {7, Value(), "", "Credor Sem Tipo"}});
        db.rows("DESCON", {"CONTA", "BANCO", "AGENCIA", "BALCO"},
                {{"0001", "001", "0123-4", "31110101"}, {"0004", "237", "", "11111904"}});
        // NUMLIC 7 maps to CC-001/2012, the bidding that commitment 100's record shows.
        db.rows("CADLICITACAO", {"NLICITACAO", "NUMLIC", "LICITACAO"}, {{1, 7, "CC-001/2012"}});
    }

    // A commitment entry (PKEMPA null) or an annulment entry (negative value).
    void entries(const std::vector<std::vector<Value>>& rows) {
        // Rows must follow this column order. PKEMPA ties an annulment to its commitment, and
        // TPEM, PROC and NUMLIC feed the type, process and bidding fields.
        db.rows("DESPES",
                {"PKEMP", "PKEMPA", "NEMPG", "FICHA", "CODIF", "DATAE", "VADEM", "TPEM", "PROC",
                 "NUMLIC", "PRODU"},
                rows);
    }

    // Liquidation n of a commitment with its sub-commitment n, linked to a payment order.
    void liquidation(int commitment, int n, QDate date, const char* value, int order) {
        db.rows("DESLIQ", {"PKEMP", "NUMLIQ", "DATAE", "VALIQ"},
                {{commitment, n, date, money(value)}});
        // Sub-commitment n points to liquidation n with the same value.
        db.rows("DESSUB", {"PKEMP", "NUMSUB", "NUMLIQ", "VALOR"},
                {{commitment, n, n, money(value)}});
        // An order of 0 leaves the sub-commitment without a SUBORD row, so no payment order
        // reaches its invoices. The invoice test uses this for commitment 420.
        if (order != 0)
            db.rows("SUBORD", {"PKEMP", "NUMSUB", "ORDPG"}, {{commitment, n, order}});
    }

    void invoices(const std::vector<std::vector<Value>>& rows) {
        // Invoices hang on a commitment and a sub-commitment, and DTLAN decides which comes first
        // when a payment needs one.
        db.rows("NOTA", {"PKEMP", "NUMSUB", "NOTA", "SERIE", "DTLAN", "CHAVE_NOTA"}, rows);
    }

    void payments(const std::vector<std::vector<Value>>& rows) {
        // A negative VALOR returns part of a payment and becomes a type-4 record. PKEMP may be an
        // annulment entry while NEMPG keeps the commitment, as payment 3 shows with 101 and 100.
        db.rows("RATEIO_PAGAMENTO",
                {"ID", "ORDPG", "PKEMP", "NEMPG", "NUMSUB", "CHEQN", "CONTA", "DTLAN", "VALOR"},
                rows);
    }
};

// The bytes of supplier 1's name as the records are expected to carry them.
const QByteArray kDavila = "Construtora D'\xC1vila Ltda.";

}  // namespace

// Entity 1, bimester 02 of 2012: commitments of March and April with every creditor case,
// then what the bimester brings to a commitment of February.
TEST_F(EmpTest, EntityFileWithEveryRecordAndCheck) {
    // Entry 101 annuls 100.00 of commitment 100 and is written as type 3 with a positive value.
    // TPEM OR, FM, FO and XX all give type O, ES gives E and GL gives G, as the expected records
    // below show.
    entries({
        {100, Value(), 100, 10, 1, QDate(2012, 3, 5), money("1000.00"), "OR", "", 7, "Obra"},
        {101, 100, 100, 10, 1, QDate(2012, 4, 15), money("-100.00"), "AN", Value(), Value(),
         "Anulação parcial do empenho"},
        {110, Value(), 110, 11, 2, QDate(2012, 4, 20), money("2500.50"), "FM", "045/2012", Value(),
         "Material"},
        {120, Value(), 120, 10, 4, QDate(2012, 3, 2), money("80.00"), "ES", Value(), Value(),
         "Diárias"},
        {130, Value(), 130, 10, 5, QDate(2012, 3, 3), money("90.00"), "GL", "046/2012", Value(),
         "Oficinas"},
        {140, Value(), 140, 10, 6, QDate(2012, 3, 4), money("10.00"), "FO", "047/2012", Value(),
         "Serviço"},
        {150, Value(), 150, 10, 7, QDate(2012, 3, 6), money("20.00"), "XX", "048/2012", Value(),
         "Serviço"},
        // Not in the file: another entity, an extra-budgetary allocation, May.
        {200, Value(), 200, 20, 1, QDate(2012, 3, 5), money("777.00"), "OR", "P200", Value(), "X"},
        {300, Value(), 300, 30, 1, QDate(2012, 3, 5), money("888.00"), "OR", "P300", Value(), "X"},
        {160, Value(), 160, 10, 1, QDate(2012, 5, 2), money("999.00"), "OR", "P160", Value(), "X"},
        // February's commitment, partly annulled and its payment partly returned.
        {50, Value(), 50, 10, 3, QDate(2012, 2, 10), money("500.00"), "OR", "010/2012", Value(),
         "Curso"},
        {52, 50, 50, 10, 3, QDate(2012, 3, 20), money("-50.00"), "AN", Value(), Value(),
         "Anulação de saldo"},
        {51, 50, 50, 10, 3, QDate(2012, 4, 12), money("-20.00"), "AN", Value(), Value(),
         "Estorno de pagamento"},
    });
    // Commitment 100 is liquidated twice, on orders 57 and 58. Commitment 50 was liquidated before
    // the bimester, on order 70.
    liquidation(100, 1, QDate(2012, 3, 6), "600.00", 57);
    liquidation(100, 2, QDate(2012, 4, 18), "300.00", 58);
    liquidation(50, 1, QDate(2012, 2, 15), "500.00", 70);
    // Invoice 9/8 carries a character that the log rejects at sequence 4, yet it is written
    // unchanged.
    invoices({{100, 1, "12.345", "1", QDate(2012, 3, 6), "CHAVE'100"},
              {100, 2, "9/8", "A", QDate(2012, 4, 18), "CHAVE-100-2"},
              {50, 1, "7.7", "U", QDate(2012, 2, 15), "CHAVE-50"}});
    // Without CHEQN, a payment shows the year, OB and its order (2012OB57). With a cheque number,
    // it shows CH and that number (CH850001). Payments 3 and 5 return 50.00 and 20.00.
    payments({{1, 57, 100, 100, 1, Value(), "0001", QDate(2012, 3, 10), money("600.00")},
              {2, 58, 100, 100, 2, "850001", "0004", QDate(2012, 4, 20), money("300.00")},
              {3, 57, 101, 100, 1, Value(), "0001", QDate(2012, 4, 16), money("-50.00")},
              {4, 70, 50, 50, 1, Value(), "0001", QDate(2012, 3, 12), money("500.00")},
              {5, 70, 51, 50, 1, Value(), "0001", QDate(2012, 4, 12), money("-20.00")}});

    generate("EMP");

    // The empty PROC is replaced by the commitment number and logged at sequence 2. CODTIP 01
    // writes supplier type 0, and the CNPJ loses its punctuation.
    const CommitmentLine c100{"100",
                              "100",
                              "O",
                              "CC-001/2012",
                              "339039",
                              "001",
                              "0",
                              "11222333000181",
                              kDavila,
                              "05/03/2012",
                              "00000000100000",
                              "00",
                              "020003",
                              "04.122",
                              "000220030001"};
    // The empty FONCODIGO writes 000 and is logged, and the rejected CNPJ is logged but still
    // written. The element is 449051, from 4, 4, 90 and 51.
    const CommitmentLine c110{"110",        "045/2012",       "O",
                              "",           "449051",         "000",
                              "0",          "11222333000180", "Papelaria Central Ltda.",
                              "20/04/2012", "00000000250050", "60",
                              "020004",     "12.361",         "001020100002"};
    // CODTIP 02 writes type 1. A NULL PROC gives 120 with no log line, unlike the empty PROC of
    // 100.
    CommitmentLine c120 = onTen("120", "1", "11144477736", "Jo\xE3o Batista Ferreira", "02/03/2012",
                                "00000000008000");
    c120.processo = "120";
    c120.tipo = "E";
    CommitmentLine c130 = onTen("130", "3", "12345678000190", "Cooperativa Vida Nova", "03/03/2012",
                                "00000000009000");
    c130.processo = "046/2012";
    c130.tipo = "G";
    // The NULL document is written as fourteen zeros and logged as an invalid CNPJ. TPEM FO writes
    // fundef 40.
    CommitmentLine c140 = onTen("140", "0", "00000000000000", "Fornecedor Sem Documento",
                                "04/03/2012", "00000000001000");
    c140.processo = "047/2012";
    c140.fundef = "40";
    // No CODTIP and an empty document leave both fields blank, and the empty document is logged.
    CommitmentLine c150 = onTen("150", "", "", "Credor Sem Tipo", "06/03/2012", "00000000002000");
    c150.processo = "048/2012";

    // Sequence runs from 1 at the header to 16 at the trailer. Commitment 100's group comes first:
    // two payments, its annulment, then the return on order 57, which keeps 12.345 where the
    // payment record shows 12345. Commitment 50 predates the bimester, so it has no type 1, but
    // its payment, two annulments and return are written.
    const QByteArray expected =
        header("EMPENHO", 130) + c100.at(2) +
        paymentLine("100", "2012OB57", "10/03/2012", "1", "12345", "06/03/2012", "CHAVE'100",
                    "00000000060000", "11222333000181", "0001", 3) +
        paymentLine("100", "CH850001", "20/04/2012", "A", "9/8", "18/04/2012", "CHAVE-100-2",
                    "00000000030000", "11222333000181", "0004", 4) +
        annulmentLine("100", "00000000010000", "Anula\xE7\xE3o parcial do empenho", "15/04/2012",
                      5) +
        paymentAnnulmentLine("2012OB57", "12.345", "00000000005000", "16/04/2012", "100", 6) +
        c110.at(7) + c120.at(8) + c130.at(9) + c140.at(10) + c150.at(11) +
        paymentLine("50", "2012OB70", "12/03/2012", "U", "7.7", "15/02/2012", "CHAVE-50",
                    "00000000050000", "11144477735", "0001", 12) +
        annulmentLine("50", "00000000005000", "Anula\xE7\xE3o de saldo", "20/03/2012", 13) +
        annulmentLine("50", "00000000002000", "Estorno de pagamento", "12/04/2012", 14) +
        paymentAnnulmentLine("2012OB70", "7.7", "00000000002000", "12/04/2012", "50", 15) +
        trailer(16);
    EXPECT_EQ(file("EMP0212.TXT"), expected);

    // Each log line names the record type and the sequence of the record concerned. Sequences 2,
    // 4, 7, 8, 10 and 11 are the records built above.
    EXPECT_EQ(file("log_erro_EMP0212.dat"),
              QByteArray("Registro:1 Sequ\xEAncia:2 Erro:1 Descri\xE7\xE3o do Erro: Campo "
                         "Vazio(Campo:PROCESSO DO EMPENHO: 100         )\r\n"
                         "Registro:2 Sequ\xEAncia:4 Erro:0 Descri\xE7\xE3o do Erro: (Campo:N\xDA"
                         "MERO DA NOTA COM CARACTER INV\xC1LIDO)\r\n"
                         "Registro:1 Sequ\xEAncia:7 Erro:1 Descri\xE7\xE3o do Erro: Campo "
                         "Vazio(Campo:FONTE DE RECURSO DA FICHA DO EMPENHO: 110         )\r\n"
                         "Registro:1 Sequ\xEAncia:7 Erro:  CNPJ N\xBA 11222333000180 "
                         "Inv\xE1lido\r\n"
                         "Registro:1 Sequ\xEAncia:8 Erro:  CPF N\xBA 11144477736    "
                         "Inv\xE1lido\r\n"
                         "Registro:1 Sequ\xEAncia:10 Erro:  CNPJ N\xBA 00000000000000 "
                         "Inv\xE1lido\r\n"
                         "Registro:1 Sequ\xEAncia:11 Erro:1 Descri\xE7\xE3o do Erro: Campo "
                         "Vazio(Campo:DOCUMENTO DO FORNECEDOR DO EMPENHO: 150         )\r\n"));
    // The single list row counts 16 lines and is CreatedWithErrors, while the runs with an empty
    // log expect Generated.
    ASSERT_EQ(list.rows().size(), 1u);
    EXPECT_EQ(list.rows()[0].caption, "EMP0212.TXT");
    EXPECT_EQ(list.rows()[0].lines, "16");
    EXPECT_EQ(list.rows()[0].state, FileState::CreatedWithErrors);
}

// One payment order split over two commitments: each payment shows the first invoice, by
// date, of its own commitment's liquidations, all four columns from that one invoice. A
// payment whose order reaches no invoice shows its commitment's first invoice.
TEST_F(EmpTest, InvoiceComesWholeFromThePaymentsOwnCommitment) {
    // Three commitments on allocation 10 for one supplier.
    entries(
        {{400, Value(), 400, 10, 1, QDate(2012, 3, 1), money("100.00"), "OR", "P400", Value(), "X"},
         {410, Value(), 410, 10, 1, QDate(2012, 3, 1), money("200.00"), "OR", "P410", Value(), "X"},
         {420, Value(), 420, 10, 1, QDate(2012, 3, 1), money("300.00"), "OR", "P420", Value(),
          "X"}});
    liquidation(400, 1, QDate(2012, 3, 5), "100.00", 90);
    liquidation(410, 1, QDate(2012, 3, 8), "200.00", 90);
    liquidation(420, 1, QDate(2012, 3, 7), "300.00", 0);
    // On commitment 400, A1 is dated before B2, so the payment shows A1, with its NULL series as a
    // blank. For commitment 420, D5 on sub 2 is dated before D4 on sub 1.
    invoices({{400, 1, "B2", "2", QDate(2012, 3, 10), "K-B2"},
              {400, 1, "A1", Value(), QDate(2012, 3, 5), "K-A1"},
              {410, 1, "C3", "3", QDate(2012, 3, 8), "K-C3"},
              {420, 1, "D4", "4", QDate(2012, 3, 7), "K-D4"},
              {420, 2, "D5", "5", QDate(2012, 3, 6), "K-D5"}});
    // Orders 90 and 91 get cheques 7 and 8. Order 90 covers both 400 and 410, while 91 reaches no
    // sub-commitment.
    payments({{1, 90, 400, 400, 1, "7", "0004", QDate(2012, 3, 12), money("100.00")},
              {2, 90, 410, 410, 1, "7", "0004", QDate(2012, 3, 12), money("200.00")},
              {3, 91, 420, 420, 1, "8", "0004", QDate(2012, 3, 13), money("300.00")}});

    generate("EMP");

    // The three commitment records differ only in number, process and value.
    CommitmentLine c400 =
        onTen("400", "0", "11222333000181", kDavila, "01/03/2012", "00000000010000");
    c400.processo = "P400";
    CommitmentLine c410 = c400;
    c410.empenho = "410";
    c410.processo = "P410";
    c410.valor = "00000000020000";
    CommitmentLine c420 = c400;
    c420.empenho = "420";
    c420.processo = "P420";
    c420.valor = "00000000030000";
    // Each commitment is followed by its own payment. Order 90 shows A1 for 400 and C3 for 410,
    // never the other commitment's invoice, and 420 falls back to its earliest invoice, D5.
    EXPECT_EQ(file("EMP0212.TXT"),
              header("EMPENHO", 130) + c400.at(2) +
                  paymentLine("400", "CH7", "12/03/2012", "", "A1", "05/03/2012", "K-A1",
                              "00000000010000", "11222333000181", "0004", 3) +
                  c410.at(4) +
                  paymentLine("410", "CH7", "12/03/2012", "3", "C3", "08/03/2012", "K-C3",
                              "00000000020000", "11222333000181", "0004", 5) +
                  c420.at(6) +
                  paymentLine("420", "CH8", "13/03/2012", "5", "D5", "06/03/2012", "K-D5",
                              "00000000030000", "11222333000181", "0004", 7) +
                  trailer(8));
    EXPECT_EQ(file("log_erro_EMP0212.dat"), emptyLog());
}

// A commitment paid three times has a payment returned: the annulment shows the order or
// cheque of the commitment's first payment, by payment date and then order.
TEST_F(EmpTest, PaymentAnnulmentShowsTheCommitmentsFirstPayment) {
    // Commitment 500, of 90.00, is paid in three parts of 30.00, and one part is returned later in
    // the bimester.
    entries(
        {{500, Value(), 500, 10, 1, QDate(2012, 3, 1), money("90.00"), "OR", "P500", Value(), "X"},
         {501, 500, 500, 10, 1, QDate(2012, 4, 2), money("-30.00"), "AN", Value(), Value(),
          "Estorno"}});
    // Three sub-commitments on orders 59, 60 and 61. Only subs 1 and 2 get invoices.
    liquidation(500, 1, QDate(2012, 3, 2), "30.00", 59);
    liquidation(500, 2, QDate(2012, 3, 2), "30.00", 60);
    liquidation(500, 3, QDate(2012, 3, 2), "30.00", 61);
    invoices({{500, 1, "N1", "1", QDate(2012, 3, 2), "K1"},
              {500, 2, "N2", "1", QDate(2012, 3, 2), "K2"}});
    // Orders 60 and 61 share the earlier payment date and 59 is paid later. By date and then
    // order, the first payment is therefore order 60.
    payments({{1, 61, 500, 500, 3, "850010", "0004", QDate(2012, 3, 20), money("30.00")},
              {2, 60, 500, 500, 2, Value(), "0001", QDate(2012, 3, 20), money("30.00")},
              {3, 59, 500, 500, 1, Value(), "0001", QDate(2012, 3, 25), money("30.00")},
              {4, 59, 501, 500, 1, Value(), "0001", QDate(2012, 4, 3), money("-30.00")}});

    generate("EMP");

    CommitmentLine c500 =
        onTen("500", "0", "11222333000181", kDavila, "01/03/2012", "00000000009000");
    c500.processo = "P500";
    // Payments are written in the order 59, 60, 61. Sub 3 has no invoice and shows N1, the
    // commitment's first. The return shows 2012OB60, the first payment, with N1.
    EXPECT_EQ(file("EMP0212.TXT"),
              header("EMPENHO", 130) + c500.at(2) +
                  paymentLine("500", "2012OB59", "25/03/2012", "1", "N1", "02/03/2012", "K1",
                              "00000000003000", "11222333000181", "0001", 3) +
                  paymentLine("500", "2012OB60", "20/03/2012", "1", "N2", "02/03/2012", "K2",
                              "00000000003000", "11222333000181", "0001", 4) +
                  paymentLine("500", "CH850010", "20/03/2012", "1", "N1", "02/03/2012", "K1",
                              "00000000003000", "11222333000181", "0004", 5) +
                  annulmentLine("500", "00000000003000", "Estorno", "02/04/2012", 6) +
                  paymentAnnulmentLine("2012OB60", "N1", "00000000003000", "03/04/2012", "500", 7) +
                  trailer(8));
}

// Which commitments each choice covers: an entity, all entities, a fund.
TEST_F(EmpTest, EntityFundAndConsolidated) {
    entries(
        {{100, Value(), 100, 10, 1, QDate(2012, 3, 5), money("1.00"), "OR", "P100", Value(), "X"},
         {110, Value(), 110, 11, 1, QDate(2012, 3, 5), money("2.00"), "OR", "P110", Value(), "X"},
         {200, Value(), 200, 20, 1, QDate(2012, 3, 5), money("3.00"), "OR", "P200", Value(), "X"}});
    CommitmentLine c100 =
        onTen("100", "0", "11222333000181", kDavila, "05/03/2012", "00000000000100");
    c100.processo = "P100";
    // c110 and c200 take their codes from allocations 11 and 20. FONCODIGO 1 of allocation 20 is
    // written zero-filled as 001.
    const CommitmentLine c110{
        "110",    "P110",           "O",           "",           "449051",         "000",
        "0",      "11222333000181", kDavila,       "05/03/2012", "00000000000200", "00",
        "020004", "12.361",         "001020100002"};
    const CommitmentLine c200{
        "200",    "P200",           "O",           "",           "319011",         "001",
        "0",      "11222333000181", kDavila,       "05/03/2012", "00000000000300", "00",
        "010001", "01.031",         "000120010001"};
    struct Case {
        const char* empresa;
        bool fundo;
        const char* fundCode;
        QByteArray body;
    };
    // Entity 0 covers all entities. The fund run keeps only allocation 10, since 11 has no fund
    // and 30 is extra-budgetary. Sequence numbers restart at 2 in each run.
    const Case cases[] = {
        {"1", false, "", c100.at(2) + c110.at(3) + trailer(4)},
        {"2", false, "", c200.at(2) + trailer(3)},
        {"0", false, "", c100.at(2) + c110.at(3) + c200.at(4) + trailer(5)},
        {"1", true, "3", c100.at(2) + trailer(3)},
    };
    for (const Case& c : cases) {
        // Names the failing case in gtest's message.
        SCOPED_TRACE(std::string(c.empresa) + (c.fundo ? " fundo " : " ") + c.fundCode);
        // The same fixture is reused: each run rewrites EMP0212.TXT with the changed inputs, so
        // the file read belongs to the current case.
        inputs.empresa = c.empresa;
        inputs.fundo = c.fundo;
        inputs.fundCode = c.fundCode;
        generate("EMP");
        EXPECT_EQ(file("EMP0212.TXT"), header("EMPENHO", 130) + c.body);
    }
}

// A commitment of April annulled in May: in bimester 02 with no annulment, in bimester 03
// only among the annulments of earlier commitments.
TEST_F(EmpTest, AnnulmentOfAnEarlierBimesterCommitment) {
    // A commitment in the bimester's second month and its annulment of 4.00 in the month after.
    entries(
        {{100, Value(), 100, 10, 1, QDate(2012, 4, 5), money("10.00"), "OR", "P100", Value(), "X"},
         {101, 100, 100, 10, 1, QDate(2012, 5, 9), money("-4.00"), "AN", Value(), Value(),
          "Cancelamento"}});
    CommitmentLine c100 =
        onTen("100", "0", "11222333000181", kDavila, "05/04/2012", "00000000001000");
    c100.processo = "P100";
    generate("EMP");
    // Bimester 02 ends before the annulment, so only the commitment is written.
    EXPECT_EQ(file("EMP0212.TXT"), header("EMPENHO", 130) + c100.at(2) + trailer(3));

    // In bimester 03 the commitment no longer shows, and only its annulment is written, with
    // period 032012.
    inputs.bim = "03";
    generate("EMP");
    QByteArray header03 = header("EMPENHO", 130);
    // The period sits at characters 11 to 16, after the type digit and EMPENHO padded to ten, so
    // it becomes 201203.
    header03.replace(11, 6, "201203");
    EXPECT_EQ(file("EMP0312.TXT"), header03 +
                                       annulmentLine("100", "00000000000400", "Cancelamento",
                                                     "09/05/2012", 2, "032012") +
                                       trailer(3));
}

TEST_F(EmpTest, EmptyBimesterGivesHeaderAndTrailer) {
    // The only commitment falls after bimester 02.
    entries({{100, Value(), 100, 10, 1, QDate(2012, 5, 5), money("10.00"), "OR", "P100", Value(),
              "X"}});
    generate("EMP");
    EXPECT_EQ(file("EMP0212.TXT"), header("EMPENHO", 130) + trailer(2));
    // The header and the trailer are the two lines counted.
    EXPECT_EQ(list.rows()[0].lines, "2");
    EXPECT_EQ(list.rows()[0].state, FileState::Generated);
    EXPECT_EQ(file("log_erro_EMP0212.dat"), emptyLog());
}

// A source of funds of blanks or NULL is logged and written as "000", whichever commitments
// the run covers.
TEST_F(EmpTest, BlankOrMissingSourceIsWrittenAsZeros) {
    // Allocation 12, of entity 1 and fund 3, has a source of blanks. Allocation 13, of entity 2,
    // has a NULL source.
    db.rows(
        "DESDIS",
        {"FICHA", "EMPRESA", "FUNDO", "PODER", "ORGAO", "FUNCAO", "SUBFUNCAO", "PROGRAMA",
         "PROJATIV", "ACAO", "CATEGORIA", "GRUPO", "MODALIDADE", "ELEMENTO", "FONCODIGO", "EXTRA"},
        {{12, 1, 3, "02", "003", "04", "122", "0002", "2003", "0001", "3", "3", "90", "39", "   ",
          "N"},
         {13, 2, Value(), "02", "003", "04", "122", "0002", "2003", "0001", "3", "3", "90", "39",
          Value(), "N"}});
    entries(
        {{300, Value(), 300, 12, 1, QDate(2012, 3, 5), money("1.00"), "OR", "P300", Value(), "X"},
         {310, Value(), 310, 13, 1, QDate(2012, 3, 6), money("2.00"), "OR", "P310", Value(), "X"}});
    CommitmentLine c300 =
        onTen("300", "0", "11222333000181", kDavila, "05/03/2012", "00000000000100");
    c300.processo = "P300";
    // Both sources are written as 000.
    c300.fonte = "000";
    CommitmentLine c310 = c300;
    c310.empenho = "310";
    c310.processo = "P310";
    c310.data = "06/03/2012";
    c310.valor = "00000000000200";
    const QByteArray log300 =
        "Registro:1 Sequ\xEAncia:2 Erro:1 Descri\xE7\xE3o do Erro: Campo "
        "Vazio(Campo:FONTE DE RECURSO DA FICHA DO EMPENHO: 300         )\r\n";
    const QByteArray log310At2 =
        "Registro:1 Sequ\xEAncia:2 Erro:1 Descri\xE7\xE3o do Erro: Campo "
        "Vazio(Campo:FONTE DE RECURSO DA FICHA DO EMPENHO: 310         )"
        "\r\n";
    // In the consolidated run, 310 is the third record, so its log line names sequence 3.
    QByteArray log310At3 = log310At2;
    log310At3.replace("ncia:2", "ncia:3");
    struct Case {
        const char* empresa;
        bool fundo;
        const char* fundCode;
        QByteArray body;
        QByteArray log;
    };
    const Case cases[] = {
        {"1", false, "", c300.at(2) + trailer(3), log300},
        {"2", false, "", c310.at(2) + trailer(3), log310At2},
        {"0", false, "", c300.at(2) + c310.at(3) + trailer(4), log300 + log310At3},
        {"1", true, "3", c300.at(2) + trailer(3), log300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.empresa) + (c.fundo ? " fundo " : " ") + c.fundCode);
        inputs.empresa = c.empresa;
        inputs.fundo = c.fundo;
        inputs.fundCode = c.fundCode;
        generate("EMP");
        EXPECT_EQ(file("EMP0212.TXT"), header("EMPENHO", 130) + c.body);
        EXPECT_EQ(file("log_erro_EMP0212.dat"), c.log);
    }
}

// A line break in a text never splits a record: the header keeps one line, the break written
// as blanks and logged.
TEST_F(EmpTest, ALineBreakInTheEntityNameBecomesBlanks) {
    inputs.nomeorgao = QStringLiteral("PREFEITURA MUNICIPAL\r\nDE SÃO JOÃO");
    generate("EMP");
    // Expected header: type 0, EMPENHO padded to ten, period 201202, O, a fixed time and date,
    // 0101, then the name padded to 100 (columns 41 to 140). Then 130 blanks and sequence 1, which
    // makes 270 characters. The CR and the LF each become a blank, leaving two between MUNICIPAL
    // and DE.
    const QByteArray header =
        QByteArray("0EMPENHO   201202O14:03:0907/05/20120101") +
        QByteArray("PREFEITURA MUNICIPAL  DE S\xC3O JO\xC3O").leftJustified(100, ' ') +
        QByteArray(130, ' ') + "0000000001\r\n";
    EXPECT_EQ(file("EMP0212.TXT"), header + trailer(2));
    // The replaced break is logged against record 0, sequence 1, with error code 8.
    EXPECT_EQ(file("log_erro_EMP0212.dat"),
              QByteArray("Registro:0 Sequ\xEAncia:1 Erro:8 Descri\xE7\xE3o do Erro: Campo fora do "
                         "Leiaute do TCE/QZ(Campo:campo nomeorgao (colunas 41-140): quebra de "
                         "linha ou caractere de controle trocado por branco)\r\n"));
    EXPECT_EQ(list.rows()[0].state, FileState::CreatedWithErrors);
}
