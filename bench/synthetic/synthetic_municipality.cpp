/*
 * Builds a synthetic year database. buildSynthetic creates the file, opens it and calls
 * fillSynthetic, which seeds one RandomSource and writes the registers and then each part in a
 * fixed order inside one transaction. The order matters because the parts share one random
 * sequence and later parts refer to rows written earlier, such as agreements updating the
 * expenditure commitments.
 */
#include "synthetic/synthetic_municipality.h"

#include <algorithm>

#include "dbbuild/year_schema.h"
#include "demo/demo_municipality.h"
#include "demo/row_insert.h"
#include "synthetic/synthetic_parts.h"

namespace albor::synthetic {

Decimal randomAmount(RandomSource& random, int lowest, int highest) {
    // Whole units come from lowest to highest-1, plus 0 to 99 cents, so randomAmount(r, 100,
    // 200000) yields 100.00 up to 199999.99.
    const std::int64_t cents =
        random.between(lowest, highest - 1) * std::int64_t{100} + random.between(0, 99);
    return Decimal(cents, 2);
}

void fillSynthetic(fb::Connection& db, const SyntheticSize& size, std::uint64_t seed) {
    RandomSource random(seed);
    demo::inOneTransaction(db, [&] {
        demo::writeRegisters(db, 2012);
        writeSyntheticRevenue(db, random, size.revenueAllocations);
        writeSyntheticExpenditure(db, random, size.expenditureAllocations, size.commitments);
        writeSyntheticTenders(db, random, size.tenders);
        writeSyntheticAdvances(db, random, size.advances, size.expenditureAllocations);
        // Capping agreements at commitments keeps each agreement's linked commitment key distinct.
        writeSyntheticAgreements(db, random, std::min(size.agreements, size.commitments),
                                 size.commitments);
        writeSyntheticWorks(db, random, size.works);
    });
}

void buildSynthetic(const QString& path, const SyntheticSize& size, std::uint64_t seed) {
    dbbuild::createYearDatabase(path);
    fb::Connection db;
    fb::ConnectionParams params;
    params.database = path;
    db.open(params);
    fillSynthetic(db, size, seed);
    db.close();
}

}  // namespace albor::synthetic
