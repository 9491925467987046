#include <gtest/gtest.h>

#include "platform/value/date_text.h"
#include "platform/value/value.h"

namespace albor {
namespace {

// The annex files and the grids show dates as Qt's "dd/MM/yyyy" does: the two must never part.
TEST(DayMonthYear, WritesWhatQtsFormatWrites) {
    for (const QDate& date :
         {QDate(2012, 2, 29), QDate(2012, 12, 31), QDate(1899, 12, 30), QDate(1, 1, 1),
          QDate(999, 7, 4), QDate(9999, 12, 31), QDate(-44, 3, 15), QDate(10000, 1, 1), QDate()})
        EXPECT_EQ(dayMonthYear(date), date.toString(QStringLiteral("dd/MM/yyyy")))
            << date.year() << '-' << date.month() << '-' << date.day();
}

TEST(DayMonthYear, IsHowValuesShowDates) {
    EXPECT_EQ(Value(QDate(2012, 3, 5)).toString(), QStringLiteral("05/03/2012"));
    EXPECT_EQ(Value(QDateTime(QDate(2012, 3, 5), QTime(0, 0))).toString(),
              QStringLiteral("05/03/2012"));
    EXPECT_EQ(Value(QDateTime(QDate(2012, 3, 5), QTime(14, 7, 9))).toString(),
              QStringLiteral("05/03/2012 14:07:09"));
}

}  // namespace
}  // namespace albor
