/*
 * Checks the reading side: readModelo23 takes year, entity, cut-off date and values filter and
 * queries the fixture database. It returns three sections, registered, paid and cancelled remains,
 * each row with commitment, inscription date, creditor, coding and two amounts. The statement
 * builders must bind the date and entity as parameters rather than write them into the SQL text.
 * Entity items must turn into text and back into their number.
 */
#include <gtest/gtest.h>

#include "reports/modelo23_choices.h"
#include "reports/modelo23_fixture.h"
#include "reports/modelo23_rows.h"
#include "reports/modelo23_statements.h"

namespace albor::reports {
namespace {

using dbbuild::money;

// Empenho, processed and not-processed amount of each row, as "100:300.00:0.00".
QStringList lines(const RestosAPagar& rows) {
    QStringList out;
    for (const RestoAPagar& r : rows)
        out << QString::number(r.empenho) + u':' + r.processado.toString() + u':' +
                   r.naoProcessado.toString();
    return out;
}

// The year is always 2012 here, and the filter that drops rows without values is on unless asked
// otherwise.
Modelo23Choices choices(int entidade, QDate ate, bool somenteComValores = true) {
    return {2012, entidade, ate, somenteComValores};
}

class Modelo23Sections : public test::Modelo23Fixture {
  protected:
    reports::Modelo23Rows read(const Modelo23Choices& c) {
        return readModelo23(db.connection(), c);
    }
};

TEST_F(Modelo23Sections, RegisteredRowCarriesTheAllocationsCodingAndTheCreditor) {
    // Commitment 1 at year end: 1000.00 less 100.00 annulled is 900.00, 600.00 liquidated and
    // 400.00 paid in 2012. That gives 200.00 processed and 300.00 not processed; the January 2013
    // payment is ignored.
    const auto rows = read(choices(1, QDate(2012, 12, 31))).inscritos;
    ASSERT_EQ(rows.size(), 1u);
    const RestoAPagar& r = rows.front();
    EXPECT_EQ(r.empenho, 1);
    EXPECT_EQ(r.dataInscricao, QDate(2012, 3, 1));
    EXPECT_EQ(r.credor, "FORNECEDOR ALFA");
    EXPECT_EQ(r.unidade, "02.01");
    // The fonte joins FONINDUSO 1, group 01's FONGRUPOTCE 91 and code 001's FONCODIGOTCE 100 as
    // 1.91.100.
    EXPECT_EQ(r.fonte, "1.91.100");
    EXPECT_EQ(r.funcional, "04.122.0001.2001.0000");
    EXPECT_EQ(r.processado, money("200.00"));
    EXPECT_EQ(r.naoProcessado, money("300.00"));
}

TEST_F(Modelo23Sections, PaidRowCarriesTheCommitmentsPreviousCoding) {
    const auto rows = read(choices(12345, QDate(2012, 6, 30))).pagos;
    ASSERT_EQ(rows.size(), 1u);
    const RestoAPagar& r = rows.front();
    // Allocation 40 has no unit or function of its own, so unit and functional coding come from
    // the commitment's CODLO_ANT and CFPRO_ANT.
    EXPECT_EQ(r.empenho, 102);
    EXPECT_EQ(r.dataInscricao, QDate(2011, 9, 1));
    EXPECT_EQ(r.credor, "CONSTRUTORA BETA");
    EXPECT_EQ(r.unidade, "03.01");
    EXPECT_EQ(r.funcional, "10.301.0002.2002.0000");
}

TEST_F(Modelo23Sections, SectionsForEachChoice) {
    struct Case {
        const char* what;
        Modelo23Choices choices;
        QStringList inscritos, pagos, cancelados;
    };
    // At 30 June commitment 100 has only February's 300.00 paid and March's 50.00 annulled, and by
    // 31 December it has 500.00 and 70.00. It sits on allocation 30 (RPROC "S"), so its amounts
    // are processed, while 101 and 102 are not processed.
    const Case cases[] = {
        {"consolidated at 30 June: later payments and annulments left out",
         choices(0, QDate(2012, 6, 30)),
         {"1:200.00:300.00", "5:200.00:500.00"},
         {"100:300.00:0.00", "101:0.00:150.00", "102:0.00:250.00"},
         {"100:50.00:0.00", "101:0.00:30.00"}},
        {"consolidated at 31 December",
         choices(0, QDate(2012, 12, 31)),
         {"1:200.00:300.00", "5:200.00:500.00"},
         {"100:500.00:0.00", "101:0.00:150.00", "102:0.00:250.00"},
         {"100:70.00:0.00", "101:0.00:30.00"}},
        {"a date of the next year moves only the paid and cancelled sections",
         choices(0, QDate(2013, 1, 31)),
         {"1:200.00:300.00", "5:200.00:500.00"},
         {"100:500.00:0.00", "101:0.00:150.00", "102:0.00:250.00"},
         {"100:70.00:0.00", "101:0.00:30.00"}},
        {"zero rows kept without the filter",
         choices(0, QDate(2012, 6, 30), false),
         {"1:200.00:300.00", "2:0.00:0.00", "5:200.00:500.00"},
         {"100:300.00:0.00", "101:0.00:150.00", "102:0.00:250.00", "103:0.00:0.00"},
         {"100:50.00:0.00", "101:0.00:30.00", "102:0.00:0.00", "103:0.00:0.00"}},
        {"entity 1",
         choices(1, QDate(2012, 6, 30)),
         {"1:200.00:300.00"},
         {"100:300.00:0.00", "101:0.00:150.00"},
         {"100:50.00:0.00", "101:0.00:30.00"}},
        {"entity 12345 by its whole number",
         choices(12345, QDate(2012, 6, 30), false),
         {"5:200.00:500.00"},
         {"102:0.00:250.00"},
         {"102:0.00:0.00"}},
        {"entity 1234 has nothing", choices(1234, QDate(2012, 12, 31), false), {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rows = read(c.choices);
        EXPECT_EQ(lines(rows.inscritos), c.inscritos);
        EXPECT_EQ(lines(rows.pagos), c.pagos);
        EXPECT_EQ(lines(rows.cancelados), c.cancelados);
    }
}

// Each statement binds the date first and the entity second; the registered one binds 31/12 of the
// year, the others bind the chosen date.
TEST(Modelo23Statements, ValuesAreBoundNotWritten) {
    const Modelo23Choices c{2012, 12345, QDate(2012, 6, 30), true};
    for (const SqlText& sql : {inscritosStatement(c), pagosStatement(c), canceladosStatement(c)}) {
        EXPECT_FALSE(sql.text().contains("12345"));
        EXPECT_FALSE(sql.text().contains("2012"));
        ASSERT_EQ(sql.params().size(), 2u);
        EXPECT_EQ(sql.params()[1], Value(12345));
    }
    EXPECT_EQ(inscritosStatement(c).params()[0], Value(QDate(2012, 12, 31)));
    EXPECT_EQ(pagosStatement(c).params()[0], Value(QDate(2012, 6, 30)));
    EXPECT_EQ(canceladosStatement(c).params()[0], Value(QDate(2012, 6, 30)));
}

// Entity 0 means consolidated: the statement has no EMPRESA condition and binds only the date.
TEST(Modelo23Statements, ConsolidatedHasNoEntityCondition) {
    const Modelo23Choices c{2012, 0, QDate(2012, 6, 30), true};
    EXPECT_FALSE(pagosStatement(c).text().contains("EMPRESA"));
    EXPECT_EQ(pagosStatement(c).params().size(), 1u);
}

// Items pad to four digits while wider numbers stay whole; the leading number is read back even
// when the name holds " - ", and the consolidated item gives 0.
TEST(Modelo23Entities, ItemsShowFourDigitsAndGiveBackTheWholeNumber) {
    EXPECT_EQ(entidadeItem(7, "CAMARA"), "0007 - CAMARA");
    EXPECT_EQ(entidadeItem(12345, "FUNDO"), "12345 - FUNDO");
    EXPECT_EQ(entidadeDoItem("0007 - CAMARA"), 7);
    EXPECT_EQ(entidadeDoItem("12345 - FUNDO - SAUDE"), 12345);
    EXPECT_EQ(entidadeDoItem(kConsolidado), 0);
}

}  // namespace
}  // namespace albor::reports
