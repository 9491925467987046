/*
 * Builds small synthetic municipality databases and checks what the generator writes into them. It
 * checks the row count of each table for one fixed size, a set of consistency queries that must
 * each count zero, and that equal seeds give equal data while different seeds do not. Each test
 * calls build, which makes a fresh year database in the fixture's temporary folder and fills it
 * from kSmall and a seed. The database is kept in databases so it lasts for the rest of the test,
 * and every name passed to build within one test must differ, since a fresh database refuses an
 * existing file.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <set>

#include "db/query_texts.h"
#include "dbbuild/year_database.h"
#include "demo/court_revenue_table.h"
#include "synthetic/synthetic_municipality.h"

namespace albor {
namespace {

using test::queryTexts;
using test::TextRow;

// The counts below derive from these sizes: 600 commitments give 600 payment orders, and with one
// in 25 returned, 24 extra liquidations and payment splits, so 624 of each.
const synthetic::SyntheticSize kSmall{.revenueAllocations = 50,
                                      .expenditureAllocations = 200,
                                      .commitments = 600,
                                      .agreements = 30,
                                      .works = 20};

class SyntheticMunicipality : public ::testing::Test {
  protected:
    // The connection returned is the one of the database just stored at the back of databases; the
    // seed goes straight to the generator, which is what TheSeedDecidesTheRows relies on.
    fb::Connection& build(const QString& name, std::uint64_t seed) {
        databases.push_back(dbbuild::YearDatabase::fresh(folder, name));
        fb::Connection& db = databases.back().connection();
        synthetic::fillSynthetic(db, kSmall, seed);
        return db;
    }

    // Totals that differ as soon as any drawn amount does.
    static std::vector<TextRow> fingerprint(fb::Connection& db) {
        // Selecting from RDB$DATABASE, which has one row, yields a single row of five sums, one
        // for each table whose amounts the generator draws.
        return queryTexts(
            db,
            "SELECT (SELECT SUM(TOTOR) FROM RECDIS), (SELECT SUM(VAREC) FROM RECEIT), "
            "(SELECT SUM(DOTAC) FROM DESDIS), (SELECT SUM(VADEM) FROM DESPES), "
            "(SELECT SUM(VALOR) FROM RATEIO_PAGAMENTO) FROM RDB$DATABASE");
    }

    QTemporaryDir folder;
    std::vector<dbbuild::YearDatabase> databases;
};

// Seed 7 fixes these counts. RECEIT holds 50 allocations times 12 months, 600; the 24 negative
// payment splits are the returns; the 41 contracts over 20 works get 21 additives, one for every
// other contract starting with the first.
TEST_F(SyntheticMunicipality, HasTheRowsOfItsSize) {
    fb::Connection& db = build("SYNTHETIC.FDB", 7);
    struct Case {
        const char* sql;
        const char* count;
    };
    const Case cases[] = {
        {"SELECT COUNT(*) FROM RECDIS", "50"},
        {"SELECT COUNT(*) FROM RECEIT", "600"},  // one entry a month
        {"SELECT COUNT(*) FROM DESDIS", "200"},
        {"SELECT COUNT(*) FROM DESDIS WHERE EXTRA = 'S' AND BALCO LIKE '3211%'", "2"},
        {"SELECT COUNT(*) FROM DESPES WHERE PKEMPA IS NULL", "600"},
        {"SELECT COUNT(*) FROM DESLIQ", "624"},  // one in 25 with a returned payment
        {"SELECT COUNT(*) FROM ORDPAG", "600"},
        {"SELECT COUNT(*) FROM RATEIO_PAGAMENTO", "624"},
        {"SELECT COUNT(*) FROM RATEIO_PAGAMENTO WHERE VALOR < 0", "24"},
        {"SELECT COUNT(*) FROM CADCONV", "30"},
        {"SELECT COUNT(*) FROM CONTRATOS", "30"},
        {"SELECT COUNT(*) FROM DESPES WHERE CONVENIO IS NOT NULL AND CONTRATO IS NOT NULL", "30"},
        {"SELECT COUNT(*) FROM ALBOR_OBRA", "20"},
        {"SELECT COUNT(*) FROM ALBOR_CONTOBRA", "41"},   // one to three per work
        {"SELECT COUNT(*) FROM ALBOR_ACOMPOBRA", "61"},  // none to three per contract
        {"SELECT COUNT(*) FROM ALBOR_ADITOBRA", "21"},   // every other contract
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(queryTexts(db, c.sql), (std::vector<TextRow>{{c.count}}));
    }
}

// Every statement in cases counts rows that break a rule of the generated data, so each must
// return 0.
TEST_F(SyntheticMunicipality, IsConsistentAsTheGenerationRunExpects) {
    fb::Connection& db = build("SYNTHETIC.FDB", 7);
    struct Case {
        const char* what;
        const char* sql;
    };
    const Case cases[] = {
        {"payment orders not split among commitments",
         "SELECT COUNT(*) FROM ORDPAG LEFT JOIN RATEIO_PAGAMENTO RP ON RP.ORDPG = ORDPAG.ORDPG "
         "WHERE RP.ID IS NULL"},
        {"carried-over commitments without their former classification",
         "SELECT COUNT(*) FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
         "WHERE B.BALCO LIKE '3211%' AND (A.CFPRO_ANT IS NULL OR A.CATEC_ANT IS NULL)"},
        // A returned payment is booked under the annulment entry of the commitment.
        {"commitments not paid in full, net of their annulments",
         "SELECT COUNT(*) FROM DESPES C WHERE C.PKEMPA IS NULL AND C.VADEM + "
         "COALESCE((SELECT SUM(A.VADEM) FROM DESPES A WHERE A.PKEMPA = C.PKEMP), 0) <> "
         "COALESCE((SELECT SUM(P.VALOR) FROM RATEIO_PAGAMENTO P WHERE P.PKEMP = C.PKEMP "
         "OR P.PKEMP IN (SELECT A.PKEMP FROM DESPES A WHERE A.PKEMPA = C.PKEMP)), 0)"},
        {"payments outside 2012",
         "SELECT COUNT(*) FROM RATEIO_PAGAMENTO WHERE EXTRACT(YEAR FROM DTLAN) <> 2012"},
        // The works file joins on these and reads the codes as numbers.
        {"works contracts, events and additives without their work or contract",
         "SELECT (SELECT COUNT(*) FROM ALBOR_CONTOBRA C WHERE NOT EXISTS (SELECT 1 FROM "
         "ALBOR_OBRA O WHERE O.CODIGO = C.CODOBRA)) + (SELECT COUNT(*) FROM ALBOR_ACOMPOBRA E "
         "WHERE NOT EXISTS (SELECT 1 FROM ALBOR_CONTOBRA C WHERE C.CODIGO = E.CODCONTOBRA)) + "
         "(SELECT COUNT(*) FROM ALBOR_ADITOBRA A WHERE NOT EXISTS (SELECT 1 FROM ALBOR_CONTOBRA "
         "C WHERE C.CODIGO = A.CODCONTOBRA)) FROM RDB$DATABASE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(queryTexts(db, c.sql), (std::vector<TextRow>{{"0"}}));
    }
    // The revenue codes in RECTAB must all be movement codes of the court revenue table, so the
    // set keeps only entries flagged movement and any other code fails, printed with the failure.
    std::set<std::string> movementCodes;
    for (const demo::CourtRevenueCode& code : demo::courtRevenueCodes())
        if (code.movement)
            movementCodes.insert(code.code);
    for (const TextRow& row : queryTexts(db, "SELECT DISTINCT COD_TCE FROM RECTAB"))
        EXPECT_TRUE(movementCodes.count(row[0])) << row[0];
}

// Two databases built with seed 11 must give the same five sums, and seed 12 must change at least
// one of them.
TEST_F(SyntheticMunicipality, TheSeedDecidesTheRows) {
    const std::vector<TextRow> first = fingerprint(build("FIRST.FDB", 11));
    EXPECT_EQ(fingerprint(build("AGAIN.FDB", 11)), first);
    EXPECT_NE(fingerprint(build("OTHER.FDB", 12)), first);
}

}  // namespace
}  // namespace albor
