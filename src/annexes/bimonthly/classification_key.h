#pragma once

#include <QString>
#include <initializer_list>
#include <optional>

#include "platform/value/value.h"

namespace albor {

// The key a statement's condition "column = value" matches a classification by, for each
// code: the database compares texts without their trailing blanks, and a NULL on either side
// matches nothing, so a classification with a NULL code has no key.
std::optional<QString> classificationKey(std::initializer_list<Value> codes);

}  // namespace albor
