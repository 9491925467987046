/*
 * Writes a date as "dd/MM/yyyy" by placing the digits directly into a fixed 10-character string,
 * and uses QDate::toString only for years outside 1 to 9999.
 */
#include "platform/value/date_text.h"

namespace albor {
namespace {

// Fills the slots from the right, zero-padded, and advances out past them: day 7 with 2 digits
// writes "07".
void putDigits(QChar*& out, int number, int digits) {
    for (int i = digits - 1; i >= 0; --i, number /= 10)
        out[i] = QChar(static_cast<char16_t>(u'0' + number % 10));
    out += digits;
}

}  // namespace

QString dayMonthYear(const QDate& date) {
    if (!date.isValid())
        return {};
    const int year = date.year();
    // These years do not fit the four fixed digits, so the slow path formats them.
    if (year < 1 || year > 9999)
        return date.toString(QStringLiteral("dd/MM/yyyy"));
    QString text(10, Qt::Uninitialized);
    QChar* out = text.data();
    putDigits(out, date.day(), 2);
    *out++ = u'/';
    putDigits(out, date.month(), 2);
    *out++ = u'/';
    putDigits(out, year, 4);
    return text;
}

}  // namespace albor
