#pragma once

#include <QString>
#include <cstdint>

#include "platform/firebird/firebird.h"

namespace albor::synthetic {

// How large the synthetic municipality is.
struct SyntheticSize {
    int revenueAllocations = 5000;
    int expenditureAllocations = 20000;
    int commitments = 60000;
    int tenders = 0;   // with their participants, items, contracts and additives
    int advances = 0;  // cash advances to servants, most with their return
    int agreements = 2000;
    int works = 0;  // with their contracts, monitoring events and additives
};

// A large municipality for benchmarks: the demo municipality's registers (entities, funds,
// budget units, classifications, accounts) with a budget of the given size drawn from the
// seed. Every revenue allocation has a forecast, an alteration now and then and an entry in
// every month, under court codes of the demo's court revenue table (deductions in the 97
// scheme). Every expenditure allocation has an appropriation; one in a hundred holds unpaid
// commitments carried over from 2011, with their former classification. Every commitment of
// 2012 is liquidated with an invoice and paid from its allocation's account; some are partly
// annulled first; one in 25 has a tenth of its payment returned later. Tenders of every
// modality and cash advances, when asked for. Agreements, spread over the year, are each
// reached through one commitment, with their contracts, additives and renderings of accounts.
// Works with their contracts, monitoring events and additives, when asked for. Creditors
// include two with wrong check digits, invoices some numbers with a dot or a slash.
// Fiscal year 2012. The same size and seed give the same rows.
void fillSynthetic(fb::Connection& db, const SyntheticSize& size, std::uint64_t seed);

// Creates the year database file at path (which must not exist) and fills it.
void buildSynthetic(const QString& path, const SyntheticSize& size, std::uint64_t seed);

}  // namespace albor::synthetic
