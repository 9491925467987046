#pragma once

#include <QString>

#include "platform/dataset/field_def.h"
#include "platform/value/value.h"

namespace albor::ui {

// A field's value as the grids and edits show it: numbers with a fraction the Brazilian way,
// thousands grouped by points and a decimal comma ("186.000,00"); everything else as its text.
QString shownText(FieldType type, const Value& value);

// What was typed into a field, read the Brazilian way when the field holds a number with a
// fraction: "1.500,25" and "1500,25" are 1500.25, "1.500" is 1500. A point with no comma and
// not grouping thousands ("1500.25") is a decimal point. Other texts go as typed: the field
// refuses what is not a number.
Value typedText(FieldType type, const QString& text);

}  // namespace albor::ui
