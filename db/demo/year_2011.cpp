/*
 * Writes the parts of 2011 that the 2012 demo database needs: the revenue budget, the expenditure
 * allocations used by the carried-over commitments, a year of paid payroll, and the commitments
 * still open at year end. writeExpenditure2011 writes the allocations first and then builds a
 * CommitmentBook over the same list, so every commitment's ficha names an allocation already
 * written. A commitment goes through commit, then liquidate, then pay on one key, and only the
 * payroll reaches pay.
 */
#include "dbbuild/year_database.h"
#include "demo/allocations.h"
#include "demo/commitment_book.h"
#include "demo/demo_parts.h"
#include "demo/literals.h"
#include "demo/revenue_budget.h"

namespace albor::demo {
namespace {

using dbbuild::money;

// The 2011 budget, as far as the 2012 database refers to it: the allocations of the
// commitments left unpaid at the end of 2011.
const std::vector<ExpenditureAllocation>& allocations() {
    // Static, so writeAllocations and payersOf read one list that is built once. The first number
    // is the ficha that commitments cite. Ficha 203 carries the payroll, and each other ficha
    // carries exactly one year-end commitment; for example, 601 carries the 180000.00 resurfacing.
    static const std::vector<ExpenditureAllocation> rows = {
        {103, 2, 0, "01.001.01", "01.031.0001.2001", "3.3.90.39", "001", "110000.00"},
        {203, 1, 0, "02.003.01", "04.122.0002.2003", "3.1.90.11", "001", "1950000.00"},
        {205, 1, 0, "02.003.01", "04.122.0002.2003", "3.3.90.39", "001", "600000.00"},
        {208, 1, 0, "02.003.01", "04.122.0002.1005", "4.4.90.51", "001", "80000.00"},
        {402, 1, 1, "02.005.01", "10.301.0020.2020", "3.3.90.30", "202", "550000.00"},
        {601, 1, 0, "02.007.01", "15.451.0050.1050", "4.4.90.51", "001", "1200000.00"},
        {602, 1, 0, "02.007.01", "15.451.0050.2050", "3.3.90.30", "001", "350000.00"},
    };
    return rows;
}

// Twelve monthly payroll commitments of 150000.00 on ficha 203, which makes 1800000.00 in the year
// against its 1950000.00 allocation.
void writePayroll(CommitmentBook& book) {
    for (int month = 1; month <= 12; ++month) {
        // Keys 101 to 112 stay clear of the numbers 1388 to 1471 that writeUnpaidAtYearEnd uses.
        const int key = 100 + month;
        // The process pads the month to two digits, e.g. FP-03/2011 for March.
        book.commit({.key = key,
                     .ficha = 203,
                     .creditor = 1,
                     .date = QDate(2011, month, 2),
                     .amount = money("150000.00"),
                     .kind = "ES",
                     .process = QStringLiteral("FP-%1/2011").arg(month, 2, 10, QLatin1Char('0')),
                     .description = QStringLiteral(
                         "Folha de pagamento dos servidores da Administração e Finanças")});
        // Liquidated on the 25th and paid on the 28th for the full amount, so no payroll
        // commitment is carried into 2012. liquidate and pay must come after commit on the same
        // key.
        book.liquidate(key, 1, QDate(2011, month, 25), money("150000.00"));
        book.pay(key, 1, QDate(2011, month, 28), money("150000.00"));
    }
}

// The commitments that 2012 carries over, under their 2011 numbers, liquidated as far as
// they were by the end of 2011.
void writeUnpaidAtYearEnd(CommitmentBook& book) {
    // One open commitment. liquidated and invoice are both empty for a commitment that was only
    // committed.
    struct Unpaid {
        int number;
        int ficha;
        int creditor;
        const char* kind;
        const char* date;
        const char* amount;
        const char* process;
        const char* description;
        const char* liquidated;  // "" when not liquidated in 2011
        const char* invoice;
    };
    const Unpaid rows[] = {
        {1388, 601, 10, "GL", "10.11.2011", "180000.00", "071/2011",
         "Recapeamento da Avenida Brasil - Contrato 078/2011", "", ""},
        {1402, 402, 12, "OR", "05.12.2011", "25000.00", "088/2011",
         "Aquisição de medicamentos da farmácia básica", "", ""},
        {1412, 103, 23, "ES", "14.12.2011", "8000.00", "004/2011",
         "Serviços de informática da Câmara Municipal em dezembro de 2011", "20.12.2011", "3390"},
        {1435, 205, 17, "ES", "15.12.2011", "9000.00", "003/2011",
         "Fornecimento de energia elétrica em dezembro de 2011", "20.12.2011", "118877"},
        {1460, 208, 24, "OR", "22.12.2011", "15000.00", "095/2011",
         "Reforma do prédio da Secretaria de Administração", "28.12.2011", "000777"},
        {1471, 602, 11, "OR", "27.12.2011", "3200.00", "101/2011",
         "Massa asfáltica para a operação tapa-buracos", "", ""},
    };
    for (const Unpaid& u : rows) {
        book.commit({.key = u.number,
                     .ficha = u.ficha,
                     .creditor = u.creditor,
                     .date = date(u.date),
                     .amount = money(u.amount),
                     .kind = u.kind,
                     .process = u.process,
                     .description = QString::fromUtf8(u.description)});
        // Only the first character is tested, so an empty liquidated date skips liquidation. 1412,
        // 1435 and 1460 are liquidated for their full amount and none is paid; 1388, 1402 and 1471
        // stay only committed.
        if (*u.liquidated)
            book.liquidate(u.number, 1, date(u.liquidated), money(u.amount),
                           QString::fromLatin1(u.invoice));
    }
}

}  // namespace

void writeRevenue2011(fb::Connection& db) {
    // The FUNDEB deduction from the FPM is entered negative, at 20% of the quota: -2640000.00 is
    // 20% of 13200000.00, and -220000.00 is 20% of 1100000.00. There is one entry of 1020000.00 on
    // 10 February and no alterations.
    const RevenueBudget budget{
        .year = 2011,
        .codes =
            {
                {"1112.02.00", "Imposto Predial e Territorial Urbano - IPTU", "11120200"},
                {"1113.05.00", "Imposto sobre Serviços de Qualquer Natureza - ISS", "11130500"},
                {"1721.01.02", "Cota-Parte do Fundo de Participação dos Municípios", "17210102"},
                {"1722.01.01", "Cota-Parte do ICMS", "17220101"},
                {"9721.01.02", "Dedução do FPM para o FUNDEB", "97210102"},
            },
        .allocations =
            {
                {1, "1112.02.00", 1, 0, "001", "1700000.00", "55000.00", 3},
                {2, "1113.05.00", 1, 0, "001", "2200000.00", "180000.00", 1},
                {3, "1721.01.02", 1, 0, "001", "13200000.00", "1100000.00", 1},
                {4, "1722.01.01", 1, 0, "001", "8800000.00", "730000.00", 1},
                {5, "9721.01.02", 1, 0, "001", "-2640000.00", "-220000.00", 1},
            },
        .entries = {{1, "10.02.2011", "1020000.00"}},
        .alterations = {},
    };
    writeRevenueBudget(db, budget);
}

void writeExpenditure2011(fb::Connection& db) {
    writeAllocations(db, allocations());
    // The book must be built after writeAllocations and from the same list, because commitments
    // name fichas from it. Payroll is written before the year-end commitments.
    CommitmentBook book(db, payersOf(allocations(), {}));
    writePayroll(book);
    writeUnpaidAtYearEnd(book);
}

}  // namespace albor::demo
