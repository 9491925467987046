/*
 * Tests the advances annex (SUP). The constructor seeds allocations with entity, fund and
 * extra-budgetary flags, organ names and suppliers. Each test adds commitment entries through
 * entries or advance, calls generate, and compares the file with lines from AdvanceLine::at,
 * accountingLine and trailer. Each advance of the bimester is a type-1 line followed by type-2
 * lines for its returns; empty process or supplier-document fields are logged in logLine's format.
 */
#include <gtest/gtest.h>

#include "annex_fixture.h"
#include "byte_fields.h"

using namespace albor;
using namespace albor::test;
using dbbuild::money;

namespace {

// Record type 1, field by field.
struct AdvanceLine {
    const char* processo;
    QByteArray orgao;
    QByteArray objeto;
    QByteArray nome;
    // The supplier document as digits only: 111.444.777-35 is written 11144477735.
    const char* cpf;
    const char* matricula;
    const char* cargo;
    const char* concessao;
    const char* empenho;
    // A 14-byte value field in cents; 2000.00 is 00000000200000.
    const char* valor;

    // Fields go in order at fixed widths. The object of advance 160 is given cut at 50 columns
    // because the generator writes only that much of it.
    QByteArray at(int n) const {
        return "1022012" + pad(processo, 20) + " " + pad(orgao, 50) + pad(objeto, 50) + "06" +
               pad(nome, 50) + pad(cpf, 11) + pad(matricula, 20) + pad(cargo, 40) + concessao +
               pad(empenho, 12) + valor + QByteArray(4, ' ') + end(n);
    }
};

// Record type 2.
QByteArray accountingLine(const char* processo, const char* entrega, const char* valor,
                          const char* saldo, const char* recolhimento, const char* prestacao,
                          int n) {
    // One accounting of returns: the process, the date of that process's first advance, the total
    // of its advances, the returned amount as a positive value, the return date, and the rendering
    // date from DESPESAD, blank when absent.
    return "2022012" + pad(processo, 20) + " " + pad(entrega, 10) + "30" + QByteArray(8, ' ') +
           valor + saldo + pad(recolhimento, 10) + pad(prestacao, 10) + QByteArray(134, ' ') +
           end(n);
}

// Closing record; its sequence is the line count the generation list shows.
QByteArray trailer(int n) {
    return "9" + QByteArray(229, ' ') + end(n);
}

// An error-1 (empty field) log line for the record type and sequence n, naming the field.
QByteArray logLine(int type, int n, const QByteArray& field) {
    return "Registro:" + QByteArray::number(type) + " Sequ\xEAncia:" + QByteArray::number(n) +
           " Erro:1 Descri\xE7\xE3o do Erro: Campo Vazio(Campo:" + field + ")\r\n";
}

const QByteArray kGabinete = "Gabinete do Prefeito";
const QByteArray kMaria = "Maria Aparecida dos Santos";

struct SupTest : AnnexFixture {
    SupTest() {
        // Ficha 10 is entity 1 fund 3, 11 entity 1 with no fund, 20 entity 2, and 30
        // extra-budgetary. Each entry's ficha chooses among them.
        db.rows("DESDIS", {"FICHA", "EMPRESA", "FUNDO", "PODER", "ORGAO", "EXTRA"},
                {{10, 1, 3, "02", "002", "N"},
                 {11, 1, Value(), "02", "003", "N"},
                 {20, 2, Value(), "01", "001", "N"},
                 {30, 1, 3, "02", "002", "S"}});
        db.rows("TABORGAO", {"PODER", "ORGAO", "NOME"},
                {{"02", "002", "Gabinete do Prefeito"},
                 {"02", "003", "Secretaria de Administração"},
                 {"01", "001", "Câmara Municipal"}});
        // Supplier 20 has a document and 21 none, which is what logs the empty document of advance
        // 160.
        db.rows("DESFOR", {"CODIF", "CODTIP", "INSMF", "NOME", "MATRICULA", "CARGO"},
                {{20, "02", "111.444.777-35", "Maria Aparecida dos Santos", "1025", "Assessora"},
                 {21, "02", Value(), "João Batista", "2031", "Motorista"}});
    }

    // Advances ('AD') and returns ('DA', negative) with their commitment number.
    void entries(const std::vector<std::vector<Value>>& rows) {
        db.rows("DESPES",
                {"PKEMP", "NEMPG", "FICHA", "CODIF", "DATAE", "VADEM", "TPEM", "PROC", "PRODU"},
                rows);
    }

    // An advance of 1.00 with no return, of the allocation given.
    void advance(int number, int ficha) {
        entries({{number, number, ficha, 20, QDate(2012, 3, 1), money("1.00"), "AD",
                  "P" + QString::number(number), "Adiantamento"}});
    }
};

}  // namespace

// Entity 1, bimester 02 of 2012: advances with and without returns, a return of May, the
// process's first advance in February, and the checks that log.
TEST_F(SupTest, EntityFileWithEveryRecordAndCheck) {
    // Advance 150 has returns 151 (April) and 153 (May), both written after it although May is
    // outside the bimester. Advance 149, in February, gets no line of its own but gives its
    // process's accountings their first-advance date and total, 2000.00 + 500.00 = 2500.00.
    entries({
        {150, 150, 10, 20, QDate(2012, 3, 10), money("2000.00"), "AD", "ADT-001/2012",
         "Adiantamento para despesas\r\nmiúdas do Gabinete"},
        {151, 150, 10, 20, QDate(2012, 4, 12), money("-350.00"), "DA", "ADT-001/2012", "Dev."},
        {160, 160, 11, 21, QDate(2012, 4, 2), money("800.00"), "AD", Value(),
         "Viagem 'a serviço' da Administração com descrição longa que passa de cinquenta"},
        {149, 149, 10, 20, QDate(2012, 2, 5), money("500.00"), "AD", "ADT-001/2012", "Fev."},
        {153, 150, 10, 20, QDate(2012, 5, 20), money("-150.00"), "DA", "ADT-001/2012", "Dev."},
        {165, 165, 11, 20, QDate(2012, 3, 20), money("100.00"), "AD", "ADT-002/2012", "Outro"},
        {166, 165, 11, 20, QDate(2012, 3, 25), money("-100.00"), "DA", Value(), "Dev."},
        // Not in the file: another entity, an extra-budgetary allocation, May, no value.
        {170, 170, 20, 20, QDate(2012, 3, 10), money("10.00"), "AD", "ADT-003/2012", "X"},
        {180, 180, 30, 20, QDate(2012, 3, 10), money("10.00"), "AD", "ADT-004/2012", "X"},
        {190, 190, 10, 20, QDate(2012, 5, 10), money("10.00"), "AD", "ADT-005/2012", "X"},
        {195, 195, 10, 20, QDate(2012, 3, 10), money("0.00"), "AD", "ADT-006/2012", "X"},
    });
    // Return 151 gets a rendering date; 166 has NULL and 153 no row, so their rendering fields are
    // blank.
    db.rows("DESPESAD", {"PKEMP", "DTPRESTACAO"}, {{151, QDate(2012, 4, 15)}, {166, Value()}});

    generate("SUP");

    // The object loses its CR LF; the organ comes through the allocation's organ and the name
    // through the entry's supplier.
    const AdvanceLine a150{"ADT-001/2012",
                           kGabinete,
                           "Adiantamento para despesasmi\xFA"
                           "das do Gabinete",
                           kMaria,
                           "11144477735",
                           "1025",
                           "Assessora",
                           "10/03/2012",
                           "150",
                           "00000000200000"};
    // No process and no supplier document: both fields are blank and both are logged at sequence
    // 5.
    const AdvanceLine a160{"",
                           "Secretaria de Administra\xE7\xE3o",
                           "Viagem 'a servi\xE7o' da Administra\xE7\xE3o com descri\xE7\xE3o",
                           "Jo\xE3o Batista",
                           "",
                           "2031",
                           "Motorista",
                           "02/04/2012",
                           "160",
                           "00000000080000"};
    const AdvanceLine a165{"ADT-002/2012", "Secretaria de Administra\xE7\xE3o",
                           "Outro",        kMaria,
                           "11144477735",  "1025",
                           "Assessora",    "20/03/2012",
                           "165",          "00000000010000"};
    // Return 166 has no process, so its accounting has a blank process and date and a zero total,
    // and PROCESSO is logged at sequence 7. Entries 170, 180, 190 and 195 are left out by entity,
    // extra-budgetary allocation, month and zero value.
    EXPECT_EQ(file("SUP0212.TXT"),
              header("SUPFUNDOS", 90) + a150.at(2) +
                  accountingLine("ADT-001/2012", "05/02/2012", "00000000250000", "00000000035000",
                                 "12/04/2012", "15/04/2012", 3) +
                  accountingLine("ADT-001/2012", "05/02/2012", "00000000250000", "00000000015000",
                                 "20/05/2012", "", 4) +
                  a160.at(5) + a165.at(6) +
                  accountingLine("", "", "00000000000000", "00000000010000", "25/03/2012", "", 7) +
                  trailer(8));
    EXPECT_EQ(file("log_erro_SUP0212.dat"),
              logLine(1, 5, "PROCESSO DO EMPENHO 160") +
                  logLine(1, 5, "DOCUMENTO DO FORNECEDOR DO EMPENHO 160") +
                  logLine(2, 7, "PROCESSO"));
    ASSERT_EQ(list.rows().size(), 1u);
    EXPECT_EQ(list.rows()[0].caption, "SUP0212.TXT");
    EXPECT_EQ(list.rows()[0].lines, "8");
    EXPECT_EQ(list.rows()[0].state, FileState::CreatedWithErrors);
}

// Which advances each choice covers: an entity, all entities, a fund.
TEST_F(SupTest, EntityFundAndConsolidated) {
    advance(10, 10);
    advance(11, 11);
    advance(20, 20);
    // The type-1 line of an advance made by advance(number, …) under the organ given.
    const auto line = [](int number, const QByteArray& orgao, int n) {
        const QByteArray process = "P" + QByteArray::number(number);
        const QByteArray commitment = QByteArray::number(number);
        const AdvanceLine a{process.constData(),    orgao,           "Adiantamento", kMaria,
                            "11144477735",          "1025",          "Assessora",    "01/03/2012",
                            commitment.constData(), "00000000000100"};
        return a.at(n);
    };
    const QByteArray administracao = "Secretaria de Administra\xE7\xE3o";
    struct Case {
        const char* empresa;
        bool fundo;
        QByteArray body;
    };
    // Entity 1 covers fichas 10 and 11, entity 2 ficha 20, entity 0 all three, and fund 3 only
    // ficha 10, since ficha 11 has no fund. Sequence numbers restart in each file.
    const Case cases[] = {
        {"1", false, line(10, kGabinete, 2) + line(11, administracao, 3) + trailer(4)},
        {"2", false, line(20, "C\xE2mara Municipal", 2) + trailer(3)},
        {"0", false,
         line(10, kGabinete, 2) + line(11, administracao, 3) + line(20, "C\xE2mara Municipal", 4) +
             trailer(5)},
        {"1", true, line(10, kGabinete, 2) + trailer(3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.empresa) + (c.fundo ? " fundo" : ""));
        // All three inputs are set on every pass, so no case keeps a choice from the one before.
        inputs.empresa = c.empresa;
        inputs.fundo = c.fundo;
        inputs.fundCode = c.fundo ? "3" : "";
        generate("SUP");
        EXPECT_EQ(file("SUP0212.TXT"), header("SUPFUNDOS", 90) + c.body);
    }
}

// A bimester without advances gives header and trailer only.
TEST_F(SupTest, EmptyBimester) {
    // A July advance lies outside bimester 2, so no record is written.
    entries({{1, 1, 10, 20, QDate(2012, 7, 1), money("5.00"), "AD", "P1", "X"}});
    generate("SUP");
    EXPECT_EQ(file("SUP0212.TXT"), header("SUPFUNDOS", 90) + trailer(2));
    EXPECT_EQ(file("log_erro_SUP0212.dat"), "<missing log_erro_SUP0212.dat>");
}

// Returns of one process, date and rendering are summed into one accounting; a return booked
// under another process shows that process's first advance and total.
TEST_F(SupTest, ReturnsOfOneDateAreSummed) {
    // Returns 2 and 3 share process, date and rendering, so they make one accounting of 10.00 +
    // 15.50 = 25.50. Return 4 belongs to commitment 1 but names P9, so its accounting shows
    // advance 9's date and 40.00 total, though that January advance gets no line of its own.
    entries({{1, 1, 10, 20, QDate(2012, 3, 1), money("100.00"), "AD", "P1", "Adiantamento"},
             {2, 1, 10, 20, QDate(2012, 3, 20), money("-10.00"), "DA", "P1", "Dev."},
             {3, 1, 10, 20, QDate(2012, 3, 20), money("-15.50"), "DA", "P1", "Dev."},
             {4, 1, 10, 20, QDate(2012, 3, 21), money("-1.00"), "DA", "P9", "Dev."},
             {9, 9, 10, 20, QDate(2012, 1, 9), money("40.00"), "AD", "P9", "Outro"}});
    db.rows("DESPESAD", {"PKEMP", "DTPRESTACAO"},
            {{2, QDate(2012, 3, 22)}, {3, QDate(2012, 3, 22)}, {4, QDate(2012, 3, 23)}});
    generate("SUP");
    const AdvanceLine a1{"P1",   kGabinete,   "Adiantamento", kMaria, "11144477735",
                         "1025", "Assessora", "01/03/2012",   "1",    "00000000010000"};
    EXPECT_EQ(file("SUP0212.TXT"),
              header("SUPFUNDOS", 90) + a1.at(2) +
                  accountingLine("P1", "01/03/2012", "00000000010000", "00000000002550",
                                 "20/03/2012", "22/03/2012", 3) +
                  accountingLine("P9", "09/01/2012", "00000000004000", "00000000000100",
                                 "21/03/2012", "23/03/2012", 4) +
                  trailer(5));
}
