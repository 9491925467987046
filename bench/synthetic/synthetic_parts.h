#pragma once

#include "platform/firebird/firebird.h"
#include "synthetic/random_source.h"

namespace albor::synthetic {

void writeSyntheticRevenue(fb::Connection& db, RandomSource& random, int allocations);
void writeSyntheticExpenditure(fb::Connection& db, RandomSource& random, int allocations,
                               int commitments);
// Agreements spread over the year, each with its contract, some additives and renderings of
// accounts, and reached through one commitment of the year (among `commitments`).
void writeSyntheticAgreements(fb::Connection& db, RandomSource& random, int agreements,
                              int commitments);

// A random amount between the two whole amounts, in cents.
Decimal randomAmount(RandomSource& random, int lowest, int highest);

}  // namespace albor::synthetic
