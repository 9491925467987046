/*
 * Converts values into what a field definition holds, and names field types for messages.
 * convertForField dispatches on the declared type and lets null through untouched. Strings are cut
 * to the declared size and decimals are rescaled to the declared scale. Times are read by
 * timeOfValue, which takes a time, the time part of a date-time, or text in one of three formats.
 * A time text that matches none of them raises ConversionError quoting the trimmed text.
 */
#include "platform/dataset/field_def.h"

#include "platform/errors/error.h"

namespace albor {

QTime timeOfValue(const Value& value) {
    if (value.isNull())
        return {};
    if (value.holds<QTime>())
        return value.get<QTime>();
    if (value.holds<QDateTime>())
        return value.get<QDateTime>().time();
    const QString text = value.toString().trimmed();
    // Each format has to match the whole text, so "08:05" fails the first two formats and is read
    // by "hh:mm".
    for (const auto* format : {"hh:mm:ss.zzz", "hh:mm:ss", "hh:mm"}) {
        const QTime t = QTime::fromString(text, QString::fromLatin1(format));
        if (t.isValid())
            return t;
    }
    throw ConversionError(QStringLiteral("'%1' is not a valid time").arg(text));
}

namespace {

Value decimalFor(const FieldDef& def, const Value& value) {
    const Decimal d = value.toDecimal();
    // A scale above zero brings the value to that many fraction digits. A scale of 0 leaves the
    // decimal as it was parsed.
    return def.scale > 0 ? d.rescaled(def.scale) : d;
}

Value stringFor(const FieldDef& def, const Value& value) {
    QString text = value.toString();
    // Size 0 means no limit. With size 10, a text of 12 characters keeps its first 10.
    if (def.size > 0 && text.size() > def.size)
        text.truncate(def.size);
    return text;
}

}  // namespace

QString fieldTypeName(FieldType type) {
    switch (type) {
        case FieldType::String:
            return QStringLiteral("string");
        case FieldType::Integer:
            return QStringLiteral("integer");
        case FieldType::Decimal:
            return QStringLiteral("decimal");
        case FieldType::Float:
            return QStringLiteral("float");
        case FieldType::Boolean:
            return QStringLiteral("boolean");
        case FieldType::Date:
            return QStringLiteral("date");
        case FieldType::DateTime:
            return QStringLiteral("datetime");
        case FieldType::Time:
            return QStringLiteral("time");
        case FieldType::Blob:
            return QStringLiteral("blob");
        case FieldType::TextBlob:
            return QStringLiteral("memo");
    }
    // Reached only for a value outside the enumerators, which gets an empty name.
    return {};
}

Value convertForField(const FieldDef& def, const Value& value) {
    // Null returns before any conversion, so it never throws and never becomes 0 or "".
    if (value.isNull())
        return value;
    switch (def.type) {
        case FieldType::String:
            return stringFor(def, value);
        case FieldType::TextBlob:
            // Memo text is never cut: its size is only the declared one.
            return value.toString();
        case FieldType::Integer:
            return value.toInteger();
        case FieldType::Decimal:
            return decimalFor(def, value);
        case FieldType::Float:
            return value.toDouble();
        case FieldType::Boolean:
            return value.toBool();
        case FieldType::Date:
            return value.toDate();
        case FieldType::DateTime:
            return value.toDateTime();
        case FieldType::Time:
            return timeOfValue(value);
        case FieldType::Blob:
            return value.toBytes();
    }
    // Reached only for a type value outside the enumerators; the value is returned unconverted.
    return value;
}

}  // namespace albor
