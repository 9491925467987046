#pragma once

#include <optional>

#include "platform/value/value.h"

namespace albor {

// Order of two values of one field: null first, numbers by value (whatever their
// representation), text by its characters, dates and times chronologically.
int compareValues(const Value& a, const Value& b, Qt::CaseSensitivity cs = Qt::CaseSensitive);

// Comparison as filter expressions make it: a text meets a number or a date by converting
// the text. nullopt when either side is null or the two cannot be compared.
std::optional<int> compareLoosely(const Value& a, const Value& b, Qt::CaseSensitivity cs);

}  // namespace albor
