#pragma once

#include <QDate>
#include <QString>

#include "platform/text/sql_text.h"

namespace albor {

// The period of a bimester in the forms the annex statements use.
struct BimesterPeriod {
    QString month1;  // "03"
    QString month2;  // "04"
    QDate first;     // 01.03.2012
    QDate last;      // 30.04.2012

    static BimesterPeriod of(int year, int bimester);

    // The last day as a Firebird date literal's text, "30.04.2012".
    QString lastDayText() const;

    // "?,?" with the first and last day bound: the level procedures' arguments.
    SqlText boundDates() const;
    // "?,?" with the two month texts bound, for an IN list.
    SqlText boundMonths() const;
};

}  // namespace albor
