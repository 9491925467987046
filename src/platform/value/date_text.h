#pragma once

#include <QDate>
#include <QString>

namespace albor {

// "dd/MM/yyyy", as QDate::toString gives it for that format (empty for an invalid date), without
// parsing the format on every call: dates are written on most lines of the annex files.
QString dayMonthYear(const QDate& date);

}  // namespace albor
