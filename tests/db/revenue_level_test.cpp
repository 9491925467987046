#include <gtest/gtest.h>

#include "db/fresh_database.h"
#include "db/query_texts.h"

namespace albor {
namespace {

using dbbuild::money;
using test::queryTexts;
using test::TextRow;

// A revenue allocation forecast at 1000.00 with alterations and entries placed on both
// sides of each bimester boundary of 2012 (a leap year), and one stray entry of 2011.
class RevenueLevel : public test::FreshDatabaseTest {
  protected:
    void SetUp() override {
        db.rows(
            "RECDIS", {"FICHA", "CODRE", "EXTRA", "TOTOR"},
            {{1, "1112.02.00", "N", money("1000.00")}, {2, "1922.99.00", "S", money("500.00")}});
        db.rows("RECALP", {"FICHA", "DTLAN", "VALOR"},
                {{1, QDate(2011, 12, 31), money("999.00")},
                 {1, QDate(2012, 1, 2), money("100.00")},
                 {1, QDate(2012, 4, 15), money("50.00")},
                 {1, QDate(2012, 5, 1), money("70.00")}});
        db.rows("RECEIT", {"FICHA", "DTLAN", "VAREC"},
                {{1, QDate(2011, 12, 31), money("500.00")},
                 {1, QDate(2012, 2, 29), money("30.00")},
                 {1, QDate(2012, 3, 1), money("10.00")},
                 {1, QDate(2012, 4, 30), money("20.00")},
                 {1, QDate(2012, 5, 1), money("40.00")},
                 {2, QDate(2012, 3, 15), money("5.00")}});
    }

    std::vector<TextRow> level(const char* range) {
        return queryTexts(db.connection(),
                          QStringLiteral("SELECT FICHA, ORCADA_INICIAL, ORCADA_ATUAL, MES, ATUAL "
                                         "FROM RECEITA_NIVEL (%1) ORDER BY FICHA")
                              .arg(QString::fromLatin1(range)));
    }
};

TEST_F(RevenueLevel, SumsTheBimesterAndTheYearUpToItsLastDayWithBothBoundsIncluded) {
    struct Case {
        const char* range;
        TextRow allocation;
    };
    const Case cases[] = {
        // 29 February is the last day of the first bimester and counts in it.
        {"'01.01.2012','29.02.2012'", {"1", "1000.00", "1100.00", "30.00", "30.00"}},
        // 1 March and 30 April are both inside; the year adds February.
        {"'01.03.2012','30.04.2012'", {"1", "1000.00", "1150.00", "30.00", "60.00"}},
        {"'01.05.2012','30.06.2012'", {"1", "1000.00", "1220.00", "40.00", "100.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        EXPECT_EQ(level(c.range).front(), c.allocation);
    }
}

TEST_F(RevenueLevel, ListsEveryAllocationExtraBudgetaryOnesAndThoseWithoutMovementIncluded) {
    db.insert("RECDIS", {{"FICHA", 3}, {"CODRE", "1113.05.00"}, {"EXTRA", "N"}});
    EXPECT_EQ(level("'01.03.2012','30.04.2012'"),
              (std::vector<TextRow>{{"1", "1000.00", "1150.00", "30.00", "60.00"},
                                    {"2", "500.00", "500.00", "5.00", "5.00"},
                                    {"3", "0.00", "0.00", "0.00", "0.00"}}));
}

}  // namespace
}  // namespace albor
