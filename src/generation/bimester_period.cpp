/*
 * Turns a year and bimester into its two month numbers as text and its first and last days, and
 * into bound parameter lists for the statements.
 */
#include "generation/bimester_period.h"

#include "generation/formatters.h"

namespace albor {

BimesterPeriod BimesterPeriod::of(int year, int bimester) {
    // Bimester 2 gives months 3 and 4, "03" and "04", running from 1 March to 30 April; bimester 1
    // ends on 28 or 29 February.
    const int m1 = 2 * bimester - 1;
    const int m2 = 2 * bimester;
    BimesterPeriod p;
    p.month1 = QStringLiteral("%1").arg(m1, 2, 10, QLatin1Char('0'));
    p.month2 = QStringLiteral("%1").arg(m2, 2, 10, QLatin1Char('0'));
    p.first = QDate(year, m1, 1);
    // February's last day follows the product's own leap-year rule.
    const int lastDay = m2 == 2 ? (AnoBiSexto(year) ? 29 : 28) : QDate(year, m2, 1).daysInMonth();
    p.last = QDate(year, m2, lastDay);
    return p;
}

SqlText BimesterPeriod::boundDates() const {
    SqlText sql;
    // Each value is bound as a parameter and the two are joined by a comma, so the statement's
    // text holds placeholders, not the dates.
    sql.bind(first) << "," << SqlText().bind(last);
    return sql;
}

SqlText BimesterPeriod::boundMonths() const {
    SqlText sql;
    sql.bind(month1) << "," << SqlText().bind(month2);
    return sql;
}

QString BimesterPeriod::lastDayText() const {
    return last.toString(QStringLiteral("dd.MM.yyyy"));
}

}  // namespace albor
