#pragma once

#include "demo/allocations.h"
#include "platform/firebird/firebird.h"

namespace albor::demo {

// The year's commitments with their liquidations, payments and annulments, the cash advances
// and the unpaid commitments carried over from 2011, paid from the payers' accounts.
void writeCommitments2012(fb::Connection& db, const Payers& payers);

}  // namespace albor::demo
