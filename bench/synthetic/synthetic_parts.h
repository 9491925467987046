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

// Tenders of every modality with three bidders each, the items each won, one or two contracts
// and now and then an additive; every tenth tender a contract by waiver of tender besides.
void writeSyntheticTenders(fb::Connection& db, RandomSource& random, int tenders);
// Cash advances to servants on the budget's allocations; two in three with a return of a
// tenth a month later and its rendering of accounts.
void writeSyntheticAdvances(fb::Connection& db, RandomSource& random, int advances,
                            int allocations);

// Works of both entities spread over the year's months, each with one to three contracts;
// their monitoring events and additives dated from the contract's month on. The second
// source of funds is empty in two works of three, the third always.
void writeSyntheticWorks(fb::Connection& db, RandomSource& random, int works);

// A random amount between the two whole amounts, in cents.
Decimal randomAmount(RandomSource& random, int lowest, int highest);

}  // namespace albor::synthetic
