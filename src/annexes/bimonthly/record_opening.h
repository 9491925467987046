#pragma once

#include <vector>

#include "generation/computed_values.h"
#include "generation/record_layout.h"
#include "generation/run_inputs.h"

namespace albor {

// The fields a detail record of the bimonthly files begins with: its type digit, then the
// bimester and the year the generator gives, followed by the record's own fields.
std::vector<RecordField> bimesterOpening(const char* type, std::vector<RecordField> rest);

// The bimester and year those fields show, the start of a record's computed values.
ComputedValues bimesterOpeningValues(const RunInputs& inputs);

}  // namespace albor
