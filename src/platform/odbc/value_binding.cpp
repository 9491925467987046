#include "platform/odbc/value_binding.h"

#include <limits>

namespace albor::odbc {

namespace {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

QVariant boundInteger(std::int64_t v) {
    // Older Access drivers know no 64-bit integer parameters.
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
        return QVariant(static_cast<int>(v));
    }
    return QVariant(static_cast<qlonglong>(v));
}

// A number column read as text: "1234.56" (an exact decimal), "1.0e+15" (SQLite's text of a
// large real) or, since SQLite keeps any value in any column, plain text.
Value numberFromText(const QString& text) {
    if (const auto decimal = Decimal::parse(text)) {
        return *decimal;
    }
    bool isDouble = false;
    const double d = text.toDouble(&isDouble);
    return isDouble ? Value(d) : Value(text);
}

}  // namespace

QVariant boundValue(const Value& value) {
    return std::visit(
        Overloaded{
            // A null goes as text: every driver takes a text null in a column of any type.
            [](std::monostate) { return QVariant(QMetaType::fromType<QString>()); },
            [](bool v) { return QVariant(v); },
            [](std::int64_t v) { return boundInteger(v); },
            // Binary floating point is the number type every ODBC driver converts into its
            // decimal and currency columns. A double keeps every digit of a value with four
            // decimals below 10^11, far above any amount of a municipality.
            [](const Decimal& v) { return QVariant(v.toDouble()); },
            [](double v) { return QVariant(v); },
            [](const auto& v) { return QVariant::fromValue(v); },
        },
        value.storage());
}

Value fetchedValue(const QVariant& value, QMetaType columnType) {
    if (value.isNull()) {
        return {};
    }
    if (columnType.id() == QMetaType::Double) {
        return numberFromText(value.toString());
    }
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool();
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return static_cast<std::int64_t>(value.toLongLong());
        case QMetaType::Double:
            return value.toDouble();
        case QMetaType::QDate:
            return value.toDate();
        case QMetaType::QTime:
            return value.toTime();
        case QMetaType::QDateTime:
            return value.toDateTime();
        case QMetaType::QByteArray:
            return value.toByteArray();
        default:
            return value.toString();
    }
}

}  // namespace albor::odbc
