#include <gtest/gtest.h>

#include "db/fresh_database.h"
#include "db/query_texts.h"

namespace albor {
namespace {

using dbbuild::money;
using test::queryTexts;
using test::TextRow;

// A small expenditure budget of 2012 (a leap year):
// - allocation 10 (5000.00) with alterations before, on and after 30 April;
// - commitment 1 of 1 March (1000.00), annulled by 200.00 on 30 April through entry 2,
//   liquidated 600.00 (100.00 of it annulled on 30 April), paid 500.00 in March, 50.00 of
//   it annulled on 30 April against entry 2, and paid 100.00 more on 2 May;
// - commitment 3 of 15 January, liquidated and paid in February;
// - commitment 4 of 1 May, nothing else;
// - allocation 11 without movement;
// - commitment 5 of December 2011, carried over on allocation 12 and paid in January.
class ExpenditureBudget : public test::FreshDatabaseTest {
  protected:
    void SetUp() override {
        db.rows("DESDIS", {"FICHA", "CATEC", "EXTRA", "BALCO", "DOTAC"},
                {{10, "3.1.90.11", "N", "", money("5000.00")},
                 {11, "3.3.90.30", "N", "", money("0.00")},
                 {12, "3.3.90.30", "S", "32110000", money("0.00")}});
        db.rows("DESALT", {"FICHA", "DTLAN", "VALOR"},
                {{10, QDate(2012, 1, 10), money("1000.00")},
                 {10, QDate(2012, 4, 30), money("-250.00")},
                 {10, QDate(2012, 5, 1), money("999.00")}});
        db.rows("DESPES", {"PKEMP", "PKEMPA", "NEMPG", "FICHA", "CODIF", "DATAE", "VADEM", "TPEM"},
                {{1, Value(), 1, 10, 77, QDate(2012, 3, 1), money("1000.00"), "OR"},
                 {2, 1, 1, 10, 77, QDate(2012, 4, 30), money("-200.00"), "AN"},
                 {3, Value(), 2, 10, 78, QDate(2012, 1, 15), money("300.00"), "OR"},
                 {4, Value(), 3, 10, 78, QDate(2012, 5, 1), money("400.00"), "OR"},
                 {5, Value(), 7, 12, 79, QDate(2011, 12, 10), money("800.00"), "OR"}});
        db.rows("DESLIQ", {"PKEMP", "NUMLIQ", "DATAE", "VALIQ"},
                {{1, 1, QDate(2012, 3, 10), money("600.00")},
                 {1, 1, QDate(2012, 4, 30), money("-100.00")},
                 {3, 1, QDate(2012, 2, 20), money("300.00")},
                 {5, 1, QDate(2011, 12, 15), money("800.00")}});
        db.rows("RATEIO_PAGAMENTO", {"PKEMP", "DTLAN", "VALOR"},
                {{1, QDate(2012, 3, 15), money("500.00")},
                 {2, QDate(2012, 4, 30), money("-50.00")},
                 {3, QDate(2012, 2, 28), money("300.00")},
                 {1, QDate(2012, 5, 2), money("100.00")},
                 {5, QDate(2012, 1, 10), money("800.00")}});
    }

    std::vector<TextRow> query(const QString& sql) { return queryTexts(db.connection(), sql); }
};

TEST_F(ExpenditureBudget, DespesaNivelSumsThePeriodAndTheYearNetOfAnnulments) {
    struct Case {
        const char* range;
        std::vector<TextRow> allocations;  // FICHA, CATEC, DOTAC, ALTDO, EMPMES, EMPATUAL,
                                           // LIQMES, LIQATUAL, PAGOATUAL
    };
    const Case cases[] = {
        {"'01.01.2012','29.02.2012'",
         {{"10", "3.1.90.11", "5000.00", "1000.00", "300.00", "300.00", "300.00", "300.00",
           "300.00"},
          {"11", "3.3.90.30", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
          {"12", "3.3.90.30", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "800.00"}}},
        // Entries of 1 March and 30 April are inside the bimester.
        {"'01.03.2012','30.04.2012'",
         {{"10", "3.1.90.11", "5000.00", "750.00", "800.00", "1100.00", "500.00", "800.00",
           "750.00"},
          {"11", "3.3.90.30", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
          {"12", "3.3.90.30", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "800.00"}}},
        {"'01.05.2012','30.06.2012'",
         {{"10", "3.1.90.11", "5000.00", "1749.00", "400.00", "1500.00", "0.00", "800.00",
           "850.00"},
          {"11", "3.3.90.30", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
          {"12", "3.3.90.30", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "800.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        EXPECT_EQ(query(QStringLiteral("SELECT FICHA, CATEC, DOTAC, ALTDO, EMPMES, EMPATUAL, "
                                       "LIQMES, LIQATUAL, PAGOATUAL FROM DESPESA_NIVEL(%1) "
                                       "ORDER BY FICHA")
                            .arg(QString::fromLatin1(c.range))),
                  c.allocations);
    }
}

TEST_F(ExpenditureBudget, SituacaoGivesEachCommitmentUpToTheDateWithItsAnnulmentsApart) {
    struct Case {
        const char* date;
        std::vector<TextRow> commitments;  // PKEMP, NEMPG, CODIF, VADEM, VADEMANULA, VALIQ,
                                           // VALIQANULA, VAPAG, VAPAGANULA
    };
    const Case cases[] = {
        // The day before the annulments: none of them yet; commitment 4 not yet made.
        {"29.04.2012",
         {{"1", "1", "77", "1000.00", "0.00", "600.00", "0.00", "500.00", "0.00"},
          {"3", "2", "78", "300.00", "0.00", "300.00", "0.00", "300.00", "0.00"},
          {"5", "7", "79", "800.00", "0.00", "800.00", "0.00", "800.00", "0.00"}}},
        // On their date the annulments count, each kind in its own column.
        {"30.04.2012",
         {{"1", "1", "77", "1000.00", "-200.00", "600.00", "-100.00", "500.00", "-50.00"},
          {"3", "2", "78", "300.00", "0.00", "300.00", "0.00", "300.00", "0.00"},
          {"5", "7", "79", "800.00", "0.00", "800.00", "0.00", "800.00", "0.00"}}},
        {"31.12.2012",
         {{"1", "1", "77", "1000.00", "-200.00", "600.00", "-100.00", "600.00", "-50.00"},
          {"3", "2", "78", "300.00", "0.00", "300.00", "0.00", "300.00", "0.00"},
          {"4", "3", "78", "400.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
          {"5", "7", "79", "800.00", "0.00", "800.00", "0.00", "800.00", "0.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(query(QStringLiteral("SELECT PKEMP, NEMPG, CODIF, VADEM, VADEMANULA, VALIQ, "
                                       "VALIQANULA, VAPAG, VAPAGANULA "
                                       "FROM CALCULA_SITUACAO_COM_ANULACAO('%1') ORDER BY PKEMP")
                            .arg(QString::fromLatin1(c.date))),
                  c.commitments);
    }
}

TEST_F(ExpenditureBudget, ViewliqListsEachLiquidationWithoutItsAnnulments) {
    EXPECT_EQ(query("SELECT PKEMP, NUMSUB, DATAE, VALOR FROM VIEWLIQ ORDER BY PKEMP"),
              (std::vector<TextRow>{{"1", "1", "10/03/2012", "600.00"},
                                    {"3", "1", "20/02/2012", "300.00"},
                                    {"5", "1", "15/12/2011", "800.00"}}));
}

}  // namespace
}  // namespace albor
