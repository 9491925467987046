#pragma once

#include <vector>

#include "generation/record_layout.h"

namespace albor {

// The fields a detail record of the bimonthly files begins with: its type digit, then the
// bimester and the year the generator gives, followed by the record's own fields.
std::vector<RecordField> bimesterOpening(const char* type, std::vector<RecordField> rest);

}  // namespace albor
