#pragma once

#include <QString>
#include <cstdint>

#include "platform/value/value.h"

namespace albor {

// What a blank code of the works register becomes in the works file.
enum class WhenBlank {
    Zero,     // an optional code left empty: written as zeros
    Refused,  // a code the record cannot go without: ends the file
};

// A code that the works register keeps as text (a source of funds, the city code, a CNPJ) as
// the whole number the works file writes. Blanks around it are ignored. A text that is not a
// whole number, or a blank refused, ends the file with a ConversionError whose message names
// the column and `owner` ("da obra 12"), so that the user knows which row to correct.
std::int64_t registerNumber(const Value& text, const QString& column, const QString& owner,
                            WhenBlank blank);

}  // namespace albor
