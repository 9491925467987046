#pragma once

#include <firebird/Interface.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstring>

// How values lie in the client library's message buffers.
namespace albor::fb::wire {

// Character set numbers of the metadata.
constexpr unsigned kCharsetNone = 0;
constexpr unsigned kCharsetOctets = 1;
constexpr unsigned kCharsetWin1252 = 53;

// The longest VARCHAR a message can carry.
constexpr unsigned kMaxVaryingBytes = 32765;

template <class T>
T read(const unsigned char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <class T>
void write(unsigned char* at, const T& value) {
    std::memcpy(at, &value, sizeof value);
}

// Dates count days from 17 November 1858; times count tenths of milliseconds from midnight.
QDate toDate(ISC_DATE date);
QTime toTime(ISC_TIME time);
QDateTime toDateTime(ISC_TIMESTAMP timestamp);
ISC_DATE fromDate(const QDate& date);
ISC_TIME fromTime(const QTime& time);
ISC_TIMESTAMP fromDateTime(const QDateTime& dateTime);

}  // namespace albor::fb::wire
