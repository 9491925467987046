/*
 * Tests the A21 annex file. The fixture fills the supplier, agreement, commitment, contract,
 * additive and settlement tables, generate("A21") writes the file, and each expected file is built
 * from helpers that each lay out one fixed-width record. Expected files hold the header, then all
 * type 1 agreement records, type 2 transfers, type 3 additives and the type 9 trailer. Every
 * detail line ends with a movement number and its running line number, and the first detail line
 * is 2, after the header.
 */
#include <gtest/gtest.h>

#include "annex_fixture.h"
#include "expected_text.h"

using namespace albor;
using namespace albor::test;
using dbbuild::money;

namespace {

// The line ending shared by record types 1 to 3: movement number, running line number, CRLF.
QByteArray end(const char* movement, int n) {
    return QByteArray(movement) + seq(n) + "\r\n";
}

// Record type 1, field by field; `period` is ANO and bim.
struct AgreementLine {
    const char* processo;
    const char* cnpj;
    const char* recebedor;
    const char* objeto;
    const char* fonte;
    const char* valor;  // 14 digits
    const char* inicio;
    const char* termino;
    const char* assinatura;
    const char* publicacao;

    // Amounts go in unpadded as 14 digits with cents, so 120000.00 becomes "00000012000000". The
    // two blank-and-zero pairs after the value are fixed in every agreement record.
    QByteArray at(const char* movement, int n, const char* period = "201202") const {
        return "1" + QByteArray(period) + pad(processo, 10) + pad(cnpj, 14) + pad(recebedor, 50) +
               pad(objeto, 150) + pad(fonte, 38) + valor + blanks(30) + "00000000000000" +
               blanks(30) + "00000000000000" + inicio + termino + assinatura + publicacao +
               blanks(9) + end(movement, n);
    }
};

// Record type 2.
QByteArray transferLine(const char* processo, const char* conta, const char* entrega,
                        const char* repasse, const char* balco, const char* executado,
                        const char* recSaldo, const char* prestContas, const char* movement,
                        int n) {
    // The prefix fixes record type 2 and period 201202, so this helper fits only bimester 02
    // files; repasse, balco and executado are given as full 14-character fields.
    return "2201202" + pad(processo, 10) + " " + pad(conta, 51) + pad(entrega, 10) + repasse +
           balco + executado + pad(recSaldo, 10) + prestContas + blanks(9) + end(movement, n);
}

// Record type 3.
QByteArray additiveLine(const char* contrato, const char* termo, const char* objeto,
                        const char* valor, const char* vigIni, const char* vigFim,
                        const char* assinatura, const char* publicacao, const char* movement,
                        int n) {
    // The value keeps its sign inside its 14 characters: −150.25 is expected as "-0000000015025".
    return "3201202" + pad(contrato, 10) + "  " + pad(termo, 20) + pad(objeto, 150) + valor +
           vigIni + vigFim + assinatura + publicacao + blanks(7) + end(movement, n);
}

QByteArray trailer(int n) {
    // `n` is the trailer's own line number, one more than the header and detail lines before it.
    return "9" + blanks(239) + seq(n) + "\r\n";
}

struct A21Test : AnnexFixture {
    A21Test() {
        // Supplier 1 has a formatted CNPJ and supplier 2 a formatted CPF; the records expect them
        // as bare digits, "11222333000181" and "11144477735".
        db.rows(
            "DESFOR", {"CODIF", "CODTIP", "INSMF", "NOME"},
            {{1, "01", "11.222.333/0001-81", "Construtora"}, {2, "02", "111.444.777-35", "Maria"}});
    }

    // An agreement: CONVENIO, EMPRESA, PROCESSO, NUMERO, ESPECIF, FONCODIGO, VALOR, DATA,
    // DTVENC, DTPUB, CONTA, BALCO.
    void agreements(const std::vector<std::vector<Value>>& rows) {
        db.rows("CADCONV",
                {"CONVENIO", "EMPRESA", "PROCESSO", "NUMERO", "ESPECIF", "FONCODIGO", "VALOR",
                 "DATA", "DTVENC", "DTPUB", "CONTA", "BALCO"},
                rows);
    }

    // A commitment made under an agreement: PKEMP, CONVENIO, CODIF, CONTRATO, DATAE.
    void commitments(const std::vector<std::vector<Value>>& rows) {
        db.rows("DESPES", {"PKEMP", "CONVENIO", "CODIF", "CONTRATO", "DATAE"}, rows);
    }

    void contracts(const std::vector<std::vector<Value>>& rows) {
        db.rows("CONTRATOS", {"CODIGO", "VIGENI", "VIGENF", "DTASSI", "DTPUBL"}, rows);
    }
};

}  // namespace

// Entity 1, bimester 02 of 2012: agreements of March and April with their transfers and
// additives; an agreement whose recipient is not registered has a transfer and an additive
// but no agreement record, so they carry the running number.
TEST_F(A21Test, EntityFileWithEveryRecordType) {
    // Agreement 2 has no due date and no publication date: its type 1 record expects 30/12/1899 in
    // both, and its transfer expects an empty delivery date.
    agreements({
        {1, 1, "010/2012", "APAE D'Oeste", "Atendimento especializado", "001", money("120000.00"),
         QDate(2012, 3, 5), QDate(2012, 12, 31), QDate(2012, 3, 7), "0004", "1.1.3.4,01"},
        {2, 1, "020/2012", "Hospital Santa Luzia", "Atendimento hospitalar", "202",
         money("600000.50"), QDate(2012, 4, 10), Value(), Value(), "0003", ""},
        // A process longer than its field makes the records longer and keeps its number.
        {3, 1, "030/2012-ADITADO", "Associação São José", "Oficinas", "001", money("25000.00"),
         QDate(2012, 4, 20), QDate(2013, 3, 31), QDate(2012, 4, 22), "0004", "11341"},
        {6, 1, "025/2012", "Sem cadastro", "Sem recebedor", "001", money("1.00"), QDate(2012, 4, 1),
         Value(), Value(), "0005", ""},
        // Not in the file: another entity, another bimester.
        {4, 2, "015/2012", "Outra entidade", "X", "001", money("9.00"), QDate(2012, 3, 9), Value(),
         Value(), "", ""},
        {5, 1, "016/2012", "Maio", "X", "001", money("9.00"), QDate(2012, 5, 2), Value(), Value(),
         "", ""},
    });
    // Commitments link agreements to contracts. CONTRATO picks the CONTRATOS row whose dates fill
    // the additive records, and DATAE is the date the transfer records expect in recSaldo; that
    // date is empty for commitment 20, which has none.
    commitments({{10, 1, 1, "CV-1", QDate(2012, 3, 6)},
                 {20, 2, 2, "CV-2", Value()},
                 {30, 3, 1, "CV-3", QDate(2012, 4, 21)},
                 {60, 6, 99, "CV-6", QDate(2012, 4, 2)},
                 {40, 4, 1, "CV-4", QDate(2012, 3, 10)},
                 {50, 5, 1, "CV-5", QDate(2012, 5, 3)}});
    contracts(
        {{"CV-1", QDate(2012, 3, 5), QDate(2012, 12, 31), QDate(2012, 3, 4), QDate(2012, 3, 7)},
         {"CV-2", Value(), Value(), Value(), Value()},
         {"CV-3", QDate(2012, 4, 20), QDate(2013, 3, 31), QDate(2012, 4, 19), QDate(2012, 4, 22)},
         {"CV-6", QDate(2012, 4, 1), QDate(2012, 12, 31), QDate(2012, 4, 1), QDate(2012, 4, 2)},
         {"CV-4", Value(), Value(), Value(), Value()}});
    // CV-4 belongs to agreement 4 of entity 2 and gets no additive record. CV-6 belongs to the
    // agreement whose supplier 99 is not in DESFOR, and it still gets one.
    db.rows("CONTRATOSADITAMENTO", {"CONTRATO", "TERMO", "DESCRICAO", "VALOR"},
            {{"CV-1", "1º Termo Aditivo", "Ampliação dos atendimentos", money("20000.00")},
             {"CV-6", "1º Termo", "Prorrogação", money("0")},
             {"CV-3", "2º Termo", "Acréscimo", money("-150.25")},
             {"CV-4", "1º Termo", "Outra entidade", money("1.00")}});
    // Settlements fill the executed amount and accountability date of the transfer records.
    // Agreement 3 expects 25000.00 and 20/12/2012, agreements without a settlement expect zero and
    // 30/12/1899, and agreement 1 expects 10000.00 with 20/04/2012, not its June settlement.
    db.rows("CADCONVQUITADO", {"CONVENIO", "DTLAN", "VALOR"},
            {{1, QDate(2012, 6, 30), money("60000.00")},
             {1, QDate(2012, 4, 20), money("10000.00")},
             {3, QDate(2012, 12, 20), money("25000.00")}});

    generate("A21");

    const QByteArray expected =
        header("ANEXO21", 100) +
        AgreementLine{"010/2012",   "11222333000181", "APAE D'Oeste", "Atendimento especializado",
                      "001",        "00000012000000", "05/03/2012",   "31/12/2012",
                      "05/03/2012", "07/03/2012"}
            .at("00001", 2) +
        AgreementLine{
            "020/2012",   "11144477735",    "Hospital Santa Luzia", "Atendimento hospitalar",
            "202",        "00000060000050", "10/04/2012",           "30/12/1899",
            "10/04/2012", "30/12/1899"}
            .at("00002", 3) +
        AgreementLine{
            "030/2012-ADITADO", "11222333000181", "Associação São José", "Oficinas",   "001",
            "00000002500000",   "20/04/2012",     "31/03/2013",          "20/04/2012", "22/04/2012"}
            .at("00003", 4) +
        transferLine("010/2012", "0004", "31/12/2012", "00000012000000", "00000000113401",
                     "00000001000000", "06/03/2012", "20/04/2012", "00001", 5) +
        transferLine("020/2012", "0003", "", "00000060000050", "00000000000000", "00000000000000",
                     "", "30/12/1899", "00002", 6) +
        transferLine("025/2012", "0005", "", "00000000000100", "00000000000000", "00000000000000",
                     "02/04/2012", "30/12/1899", "00003", 7) +
        transferLine("030/2012-ADITADO", "0004", "31/03/2013", "00000002500000", "00000000011341",
                     "00000002500000", "21/04/2012", "20/12/2012", "00003", 8) +
        additiveLine("010/2012", "1º Termo Aditivo", "Ampliação dos atendimentos", "00000002000000",
                     "05/03/2012", "31/12/2012", "04/03/2012", "07/03/2012", "00001", 9) +
        additiveLine("025/2012", "1º Termo", "Prorrogação", "00000000000000", "01/04/2012",
                     "31/12/2012", "01/04/2012", "02/04/2012", "00001", 10) +
        additiveLine("030/2012-ADITADO", "2º Termo", "Acréscimo", "-0000000015025", "20/04/2012",
                     "31/03/2013", "19/04/2012", "22/04/2012", "00003", 11) +
        trailer(12);
    // The file name joins the annex with bimester 02 and the year's last two digits.
    EXPECT_EQ(file("A210212.TXT"), expected);
    // The placeholder text stands for a log that was never written.
    EXPECT_EQ(file("log_erro_A210212.dat"), "<missing log_erro_A210212.dat>");
    EXPECT_FALSE(anyFileHadErrors);
}

// Which agreements a delivery lists: the chosen entity's; all of them for the consolidated
// delivery and for a fund's (agreements are not kept by fund). The sixth bimester takes
// November and December.
TEST_F(A21Test, EntityFundAndConsolidatedDeliveries) {
    agreements({{1, 1, "101/2012", "Entidade 1", "Objeto 1", "001", money("10.00"),
                 QDate(2012, 11, 5), QDate(2012, 12, 31), QDate(2012, 11, 6), "", ""},
                {2, 2, "102/2012", "Entidade 2", "Objeto 2", "002", money("20.00"),
                 QDate(2012, 12, 28), Value(), QDate(2012, 12, 29), "", ""},
                {3, 1, "103/2012", "Outubro", "Objeto 3", "001", money("30.00"),
                 QDate(2012, 10, 31), Value(), Value(), "", ""}});
    // These commitments have no contract, and the expected files hold no transfer or additive
    // records.
    commitments({{1, 1, 1, Value(), QDate(2012, 11, 5)},
                 {2, 2, 2, Value(), QDate(2012, 12, 28)},
                 {3, 3, 1, Value(), QDate(2012, 10, 31)}});
    const QByteArray first =
        AgreementLine{"101/2012",       "11222333000181", "Entidade 1", "Objeto 1",   "001",
                      "00000000001000", "05/11/2012",     "31/12/2012", "05/11/2012", "06/11/2012"}
            .at("00001", 2, "201206");
    const AgreementLine second{"102/2012",   "11144477735",    "Entidade 2", "Objeto 2",
                               "002",        "00000000002000", "28/12/2012", "30/12/1899",
                               "28/12/2012", "29/12/2012"};
    // The header helper builds a bimester-02 header; this is the segment expected in its place for
    // bimester 06.
    const QByteArray sixth = "201206O14:03:0907/05/2012";
    const struct {
        const char* empresa;
        bool fundo;
        QByteArray details;
        int trailerLine;
    } cases[] = {
        {"1", false, first, 3},
        {"0", false, first + second.at("00002", 3, "201206"), 4},
        {"1", true, first + second.at("00002", 3, "201206"), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.empresa) + (c.fundo ? " fundo" : " entidade"));
        // Every input is reset on each pass, as the fixture's inputs persist from one generate
        // call to the next.
        inputs.bim = QStringLiteral("06");
        inputs.empresa = QString::fromLatin1(c.empresa);
        inputs.fundo = c.fundo;
        inputs.fundCode = QStringLiteral("3");
        generate("A21");
        QByteArray expectedHeader = header("ANEXO21", 100);
        expectedHeader.replace("201202O14:03:0907/05/2012", sixth);
        EXPECT_EQ(file("A210612.TXT"), expectedHeader + c.details + trailer(c.trailerLine));
    }
}

// With no agreement dated in the bimester the file holds its header and trailer.
TEST_F(A21Test, EmptyBimester) {
    agreements({{1, 1, "101/2012", "Maio", "Objeto", "001", money("10.00"), QDate(2012, 5, 5),
                 Value(), Value(), "", ""}});
    commitments({{1, 1, 1, "CV-1", QDate(2012, 5, 5)}});
    contracts({{"CV-1", Value(), Value(), Value(), Value()}});

    generate("A21");

    EXPECT_EQ(file("A210212.TXT"), header("ANEXO21", 100) + trailer(2));
}
