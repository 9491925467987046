#pragma once

#include <QString>

#include "platform/value/decimal.h"

// Number texts as the product's platform writes them on a Brazilian workstation:
// "," as decimal separator and "." for thousands.
namespace albor::text {

// Fixed notation with exactly `decimals` fraction digits, no grouping, "," as decimal
// separator; rounding half away from zero ("1234,50", "-7,00").
QString fixed(const Decimal& value, int decimals = 2);

// A number picture of the forms the program uses: "#0000" (minimum integer digits),
// "00000000000000", "#,0.00;-#,0.00" and "###,##0.00;-###,##0.00;" (grouping, fraction
// digits, a negative section, an empty zero section meaning the positive form).
QString picture(const QString& pattern, const Decimal& value);

}  // namespace albor::text
