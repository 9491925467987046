#include <gtest/gtest.h>

#include "db/demo/demo_databases.h"

namespace albor {
namespace {

using test::DemoYear2012;
using test::TextRow;

// The previous year's database holds the commitments that 2012 carries over, under the same
// numbers, creditors and amounts, unpaid at the end of 2011 and liquidated then exactly when
// 2012 keeps them as processed.
TEST_F(DemoYear2012, PreviousYearLeftUnpaidTheCommitmentsCarriedOver) {
    auto year2011 = dbbuild::YearDatabase::fresh(folder(), QStringLiteral("VORM2011.FDB"));
    demo::fillYear2011(year2011.connection());
    EXPECT_EQ(test::queryTexts(year2011.connection(), "SELECT MEXER, EMPRESA FROM CADCLI"),
              (std::vector<TextRow>{{"2011", "1"}}));

    const std::vector<TextRow> carried = query(
        "SELECT A.NEMPG, A.CODIF, A.VADEM, B.RPROC FROM DESPES A "
        "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
        "WHERE B.BALCO LIKE '3211%' AND A.PKEMPA IS NULL ORDER BY A.NEMPG");
    EXPECT_EQ(carried.size(), 6u);
    EXPECT_EQ(test::queryTexts(year2011.connection(),
                               "SELECT S.NEMPG, S.CODIF, S.VADEM, IIF(S.VALIQ > 0, 'S', 'N') "
                               "FROM CALCULA_SITUACAO_COM_ANULACAO('31.12.2011') S "
                               "WHERE S.VAPAG = 0 ORDER BY S.NEMPG"),
              carried);
}

}  // namespace
}  // namespace albor
