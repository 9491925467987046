#pragma once

#include <QMetaType>
#include <QVariant>

#include "platform/value/value.h"

namespace albor::odbc {

// A parameter as Qt's ODBC driver binds it.
QVariant boundValue(const Value& value);

// A column value as the program carries it. columnType is the column's type as the driver
// describes it; numeric columns arrive as text (high-precision fetch) and become exact decimals.
Value fetchedValue(const QVariant& value, QMetaType columnType);

}  // namespace albor::odbc
