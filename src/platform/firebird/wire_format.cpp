/*
 * Converts the client library's dates, times and timestamps to Qt values and back. Dates shift a
 * day count onto the Julian day: ISC_DATE 0 is Julian day 2400001. Times scale tenths of
 * milliseconds to milliseconds.
 */
#include "platform/firebird/wire_format.h"

namespace albor::fb::wire {
namespace {

constexpr qint64 kJulianDayOfDateZero = 2400001;  // 1858-11-17
constexpr int kTicksPerMillisecond = 10;

}  // namespace

QDate toDate(ISC_DATE date) {
    return QDate::fromJulianDay(date + kJulianDayOfDateZero);
}

QTime toTime(ISC_TIME time) {
    // Integer division drops the last tenth: 123457 ticks read as 12345 ms, so a time read and
    // written back loses it.
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(time / kTicksPerMillisecond));
}

// Timestamps carry no zone; they read as the local wall-clock time, as QDateTime(date, time) does.
QDateTime toDateTime(ISC_TIMESTAMP timestamp) {
    return QDateTime(toDate(timestamp.timestamp_date), toTime(timestamp.timestamp_time));
}

ISC_DATE fromDate(const QDate& date) {
    return static_cast<ISC_DATE>(date.toJulianDay() - kJulianDayOfDateZero);
}

ISC_TIME fromTime(const QTime& time) {
    return static_cast<ISC_TIME>(time.msecsSinceStartOfDay()) * kTicksPerMillisecond;
}

ISC_TIMESTAMP fromDateTime(const QDateTime& dateTime) {
    return ISC_TIMESTAMP{fromDate(dateTime.date()), fromTime(dateTime.time())};
}

}  // namespace albor::fb::wire
