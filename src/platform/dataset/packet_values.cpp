/*
 * Converts between the text of a data packet's row attributes and typed values, and between a
 * packet's field declarations and the program's field types. parsePacketValue picks one parser per
 * field type, and every parser returns nullopt rather than throwing when the text is not a value
 * of that type. formatPacketValue writes each type back in the form its parser reads, so times,
 * dates and date-times round-trip through the helpers below. packetTypeOf prefers the declaration
 * a field was loaded with, so a loaded field is written back declared as it was read.
 */
#include "platform/dataset/packet_values.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace albor {
namespace {

// Case-insensitive comparison against a Latin-1 literal.
bool is(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// A short run of digits, as dates and times write them.
std::optional<int> digits(QStringView text) {
    // At most five digits keeps n within 99 999, so it cannot overflow an int; five is the width
    // of the milliseconds part of a time.
    if (text.isEmpty() || text.size() > 5)
        return std::nullopt;
    int n = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

std::optional<QDate> parseDate(QStringView text) {
    // Exactly eight characters: four for the year, two for the month, two for the day.
    if (text.size() != 8)
        return std::nullopt;
    const auto y = digits(text.mid(0, 4)), m = digits(text.mid(4, 2)), d = digits(text.mid(6, 2));
    if (!y || !m || !d)
        return std::nullopt;
    // QDate rejects impossible dates such as month 13, which become nullopt.
    const QDate date(*y, *m, *d);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// "HH:MM:" then the milliseconds within the minute in five digits ("12:34:56789").
// Two digits are read as whole seconds, as some hand-made files write them.
std::optional<QTime> parseTime(QStringView text) {
    const auto parts = text.split(u':');
    if (parts.size() != 3)
        return std::nullopt;
    const auto h = digits(parts[0]), m = digits(parts[1]), rest = digits(parts[2]);
    if (!h || !m || !rest || (parts[2].size() != 5 && parts[2].size() != 2))
        return std::nullopt;
    // Five digits are milliseconds in the minute, two are seconds: "12:34:56789" gives 56 s 789
    // ms, "12:34:56" gives 56 s 0 ms. 99999 gives 99 s, which QTime rejects.
    const int ms = parts[2].size() == 5 ? *rest : *rest * 1000;
    const QTime time(*h, *m, ms / 1000, ms % 1000);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

std::optional<QDateTime> parseDateTime(QStringView text) {
    // Text shorter than eight characters stays short under left(8), and parseDate refuses it.
    const auto date = parseDate(text.left(8));
    if (!date)
        return std::nullopt;
    // A date alone means midnight, the form dateTimeText writes for midnight.
    if (text.size() == 8)
        return QDateTime(*date, QTime(0, 0));
    if (text[8] != u'T')
        return std::nullopt;
    const auto time = parseTime(text.mid(9));
    if (!time)
        return std::nullopt;
    return QDateTime(*date, *time);
}

// The values a packet's integer type holds; ui8 only as far as a 64-bit value reaches.
std::pair<std::int64_t, std::int64_t> integerRange(const QString& fieldType) {
    const bool isUnsigned = fieldType.startsWith(u'u', Qt::CaseInsensitive);
    // The byte count is the declaration's last character times eight: "i4" gives 32 bits, "ui8"
    // 64.
    const int bits = 8 * (fieldType.back().unicode() - u'0');
    // 64 bits is handled apart because shifting by 64 is undefined; ui8 stops at the largest
    // signed 64-bit value.
    if (bits == 64)
        return {isUnsigned ? 0 : std::numeric_limits<std::int64_t>::min(),
                std::numeric_limits<std::int64_t>::max()};
    if (isUnsigned)
        return {0, (std::int64_t{1} << bits) - 1};
    // For example "i1" gives -128 to 127 and "ui2" 0 to 65 535.
    return {-(std::int64_t{1} << (bits - 1)), (std::int64_t{1} << (bits - 1)) - 1};
}

// Decimal digits with an optional sign, within the range of the field's packet type.
std::optional<Value> parseInteger(const FieldDef& def, QStringView text) {
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);
    if (text.isEmpty())
        return std::nullopt;
    // The magnitude is built in unsigned 64 bits with overflow checks; any non-digit, including
    // inner spaces, or any overflow gives nullopt.
    std::uint64_t magnitude = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9' ||
            __builtin_mul_overflow(magnitude, std::uint64_t{10}, &magnitude) ||
            __builtin_add_overflow(magnitude, static_cast<std::uint64_t>(c.unicode() - u'0'),
                                   &magnitude))
            return std::nullopt;
    }
    const auto [low, high] =
        integerRange(def.packet.fieldType.isEmpty() ? QStringLiteral("i8") : def.packet.fieldType);
    const std::uint64_t limit =
        negative ? 0 - static_cast<std::uint64_t>(low) : static_cast<std::uint64_t>(high);
    if (magnitude > limit)
        return std::nullopt;
    // Negation is done in unsigned arithmetic so that a magnitude of 2^63 becomes the smallest
    // 64-bit value instead of overflowing.
    return Value(negative ? static_cast<std::int64_t>(0 - magnitude)
                          : static_cast<std::int64_t>(magnitude));
}

std::optional<Value> parseFloat(const QString& text) {
    bool ok = false;
    const double f = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return Value(f);
}

std::optional<Value> parseFixed(const FieldDef& def, const QString& text) {
    const auto d = Decimal::parse(text);
    if (!d)
        return std::nullopt;
    try {
        // With a positive field scale the value is brought to that scale; otherwise it keeps the
        // scale it was written with.
        return Value(def.scale > 0 ? d->rescaled(def.scale) : *d);
    } catch (const std::overflow_error&) {
        return std::nullopt;  // more digits than 64 bits hold at the field's scale
    }
}

std::optional<Value> parseBoolean(const QString& text) {
    // Only the first letter counts, so "True", "t" and "Tx" are all true; empty text is nullopt.
    if (text.startsWith(u'T', Qt::CaseInsensitive))
        return Value(true);
    if (text.startsWith(u'F', Qt::CaseInsensitive))
        return Value(false);
    return std::nullopt;
}

std::optional<Value> parseBase64(const QString& text) {
    QByteArray ascii = text.toLatin1();
    // Whitespace is stripped so line-broken base64 decodes; any other invalid character aborts
    // decoding and gives nullopt.
    ascii.replace(' ', "").replace('\n', "").replace('\r', "").replace('\t', "");
    auto decoded = QByteArray::fromBase64Encoding(ascii, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return Value(*decoded);
}

QString dateText(const QDate& d) {
    return QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day());
}

QString timeText(const QTime& t) {
    // The inverse of parseTime: 56 s 789 ms becomes "56789" after the hour and minute.
    return QString::asprintf("%02d:%02d:%05d", t.hour(), t.minute(), t.second() * 1000 + t.msec());
}

QString dateTimeText(const QDateTime& dt) {
    // Midnight is written as the date alone, which parseDateTime reads back as midnight.
    if (dt.time() == QTime(0, 0))
        return dateText(dt.date());
    return dateText(dt.date()) + u'T' + timeText(dt.time());
}

// Shortest form with the given significant digits; exponents as "1E20" and "1E-5".
QString floatText(double value, int precision) {
    // 'g' writes exponents as "1e+20" or "1e-05"; the steps below turn them into "1E20" and
    // "1E-5".
    QString text = QString::number(value, 'g', precision);
    const qsizetype e = text.indexOf(u'e');
    if (e < 0)
        return text;
    QString exponent = text.mid(e + 1);
    const bool negative = exponent.startsWith(u'-');
    // The sign is dropped, then leading zeros, always keeping at least one digit.
    exponent.remove(0, exponent.startsWith(u'-') || exponent.startsWith(u'+') ? 1 : 0);
    while (exponent.size() > 1 && exponent.startsWith(u'0'))
        exponent.remove(0, 1);
    return text.left(e) + (negative ? QStringLiteral("E-") : QStringLiteral("E")) + exponent;
}

}  // namespace

PacketType packetTypeOf(const FieldDef& def) {
    // A declaration kept from loading wins over the one derived from the type.
    if (!def.packet.fieldType.isEmpty())
        return {def.packet.fieldType, def.packet.subtype};
    switch (def.type) {
        case FieldType::String:
            return {QStringLiteral("string"), {}};
        case FieldType::Integer:
            return {QStringLiteral("i8"), {}};
        case FieldType::Decimal:
            return {QStringLiteral("fixed"), {}};
        case FieldType::Float:
            return {QStringLiteral("r8"), {}};
        case FieldType::Boolean:
            return {QStringLiteral("boolean"), {}};
        case FieldType::Date:
            return {QStringLiteral("date"), {}};
        case FieldType::DateTime:
            return {QStringLiteral("dateTime"), {}};
        case FieldType::Time:
            return {QStringLiteral("time"), {}};
        case FieldType::Blob:
            // Both blob types are bin.hex; only the subtype tells binary from text.
            return {QStringLiteral("bin.hex"), QStringLiteral("Binary")};
        case FieldType::TextBlob:
            return {QStringLiteral("bin.hex"), QStringLiteral("Text")};
    }
    return {};
}

std::optional<FieldType> fieldTypeOfPacket(const QString& fieldType, const QString& subtype) {
    // Anchored and case-insensitive: i1, i2, i4, i8 and their u forms, nothing else.
    static const QRegularExpression integer(QStringLiteral("^u?i[1248]$"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (is(fieldType, "string") || is(fieldType, "string.uni"))
        return FieldType::String;
    if (integer.match(fieldType).hasMatch())
        return FieldType::Integer;
    if (is(fieldType, "r8") || is(fieldType, "r4"))
        return FieldType::Float;
    if (is(fieldType, "fixed") || is(fieldType, "fixedFMT"))
        return FieldType::Decimal;
    if (is(fieldType, "boolean"))
        return FieldType::Boolean;
    if (is(fieldType, "date"))
        return FieldType::Date;
    if (is(fieldType, "dateTime") || is(fieldType, "SQLdateTime"))
        return FieldType::DateTime;
    if (is(fieldType, "time"))
        return FieldType::Time;
    // bin.hex with any other subtype, or none, is a binary blob.
    if (is(fieldType, "bin.hex"))
        return is(subtype, "Text") || is(subtype, "WideText") ? FieldType::TextBlob
                                                              : FieldType::Blob;
    return std::nullopt;
}

bool isWideText(const PacketType& type) {
    return is(type.fieldType, "string.uni") || is(type.subtype, "WideText");
}

std::optional<Value> parsePacketValue(const FieldDef& def, const QString& text) {
    switch (def.type) {
        case FieldType::String:
        case FieldType::TextBlob:
            // Text types take the unescaped text as it stands; every string is a valid value.
            return Value(text);
        case FieldType::Integer:
            return parseInteger(def, text);
        case FieldType::Float:
            return parseFloat(text);
        case FieldType::Decimal:
            return parseFixed(def, text);
        case FieldType::Boolean:
            return parseBoolean(text);
        case FieldType::Date:
            if (auto d = parseDate(text))
                return Value(*d);
            return std::nullopt;
        case FieldType::DateTime:
            if (auto dt = parseDateTime(text))
                return Value(*dt);
            return std::nullopt;
        case FieldType::Time:
            if (auto t = parseTime(text))
                return Value(*t);
            return std::nullopt;
        case FieldType::Blob:
            return parseBase64(text);
    }
    return std::nullopt;
}

QString formatPacketValue(const FieldDef& def, const PacketType& type, const Value& value) {
    switch (def.type) {
        case FieldType::String:
        case FieldType::TextBlob:
            return value.toString();
        case FieldType::Integer:
            return QString::number(value.toInteger());
        case FieldType::Float: {
            const double f = value.toDouble();
            // An r4 value goes through float and eight significant digits, so it prints without
            // the extra digits its double form would show; r8 uses sixteen.
            return is(type.fieldType, "r4") ? floatText(static_cast<float>(f), 8)
                                            : floatText(f, 16);
        }
        case FieldType::Decimal: {
            const Decimal d = value.toDecimal();
            // The value is written at the field's scale when one is set, matching how parseFixed
            // reads it.
            return (def.scale > 0 ? d.rescaled(def.scale) : d).toString();
        }
        case FieldType::Boolean:
            return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        case FieldType::Date:
            return dateText(value.toDate());
        case FieldType::DateTime:
            return dateTimeText(value.toDateTime());
        case FieldType::Time:
            return timeText(timeOfValue(value));
        case FieldType::Blob:
            return QString::fromLatin1(value.toBytes().toBase64());
    }
    return {};
}

}  // namespace albor
