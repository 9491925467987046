#pragma once

#include <QString>

#include "platform/dataset/client_dataset.h"
#include "platform/firebird/firebird.h"

namespace albor {

// How the year's budget keeps its revenue deductions: under codes beginning with 95 in the
// deduction register (RECORC_DEDUCOES), under codes beginning with 97 as ordinary allocations
// (RECDIS), or not at all.
enum class DeductionScheme { None, Register95, Allocation97 };

// The scheme of the year, from the revenue the first deduction of the register reduces.
DeductionScheme deductionScheme(fb::Connection& conexao);

// The deduction rows of a scheme, with the name of each deduction code for display.
QString deductionRowsSql(DeductionScheme scheme);
// Where a scheme's changes go: the register row found by every column it was read with (it
// has no key of its own), the allocation found by its number alone.
UpdateSettings deductionUpdate(DeductionScheme scheme);

}  // namespace albor
