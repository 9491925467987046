#pragma once

#include "generation/bimester_period.h"
#include "generation/run_inputs.h"
#include "platform/text/sql_text.h"

// The statements of the agreements file: the agreements dated in the bimester's months, the
// transfers made under them and the additives of their contracts, each in process order.
namespace albor::a21_statements {

// Agreements with their recipient (one row per recipient reached through the commitments).
SqlText agreements(const BimesterPeriod& period, const RunInputs& inputs);
// Transfers with the first executed amount and rendering of accounts of their agreement.
SqlText transfers(const BimesterPeriod& period, const RunInputs& inputs);
// Additives of the contracts the agreements' commitments were made under.
SqlText additives(const BimesterPeriod& period, const RunInputs& inputs);

}  // namespace albor::a21_statements
