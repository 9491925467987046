#pragma once

#include <QDate>

#include "platform/value/value.h"

namespace albor::demo {

// The demo's tables write dates and amounts as the product's users read them.

// "05.03.2012" (day, month, year, as Firebird reads a date literal).
QDate date(const char* text);

// "1450000.00"; null for an empty text, so tables can leave optional amounts out.
Value amount(const QString& text);

// Null for 0, so that tables can leave optional keys out.
Value optionalKey(int key);

// Null for an empty text.
Value optionalText(const QString& text);

}  // namespace albor::demo
