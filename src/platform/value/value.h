#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <cstdint>
#include <variant>

#include "platform/value/decimal.h"

namespace albor {

// One field or parameter value as the database and the client datasets carry it.
// A blob is QByteArray (bytes as stored); text is always QString.
class Value {
  public:
    using Storage = std::variant<std::monostate, bool, std::int64_t, Decimal, double, QString,
                                 QDate, QTime, QDateTime, QByteArray>;

    Value() = default;
    Value(bool v) : v_(v) {}
    Value(int v) : v_(std::int64_t{v}) {}
    Value(std::int64_t v) : v_(v) {}
    Value(Decimal v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(QString v) : v_(std::move(v)) {}
    Value(const char* v) : v_(QString::fromUtf8(v)) {}
    Value(QDate v) : v_(v) {}
    Value(QTime v) : v_(v) {}
    Value(QDateTime v) : v_(std::move(v)) {}
    Value(QByteArray v) : v_(std::move(v)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    template <class T>
    bool holds() const {
        return std::holds_alternative<T>(v_);
    }
    template <class T>
    const T& get() const {
        return std::get<T>(v_);
    }
    const Storage& storage() const { return v_; }

    // Conversions in the way the client datasets' AsString/AsInteger/... read a field.
    // Null reads as "", 0, 0.00 or an invalid date. A text that is not a number throws
    // ConversionError with the platform's message ("'abc' is not a valid integer value").
    QString toString() const;
    std::int64_t toInteger() const;
    Decimal toDecimal() const;
    double toDouble() const;
    bool toBool() const;
    QDate toDate() const;
    QDateTime toDateTime() const;
    QByteArray toBytes() const;

    friend bool operator==(const Value& a, const Value& b) { return a.v_ == b.v_; }

  private:
    Storage v_;
};

}  // namespace albor
