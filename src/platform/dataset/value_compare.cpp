/*
 * Orders two field values. kindOf puts each value into a coarse kind, and values of different
 * kinds order by that kind's position in the enum. compareSameKind orders two values of one kind,
 * with every result normalised to -1, 0 or 1. compareLoosely returns nothing when either side is
 * null, and compares values of different kinds only after converting one side into the other's
 * kind: text read as a number, date or boolean, or an integer read as a boolean.
 */
#include "platform/dataset/value_compare.h"

#include <stdexcept>

namespace albor {
namespace {

// The order of the enumerators is the order compareValues gives across kinds: a null sorts before
// a boolean, a boolean before a number, and so on up to bytes, so reordering them changes how
// mixed columns sort.
enum class Kind { Null, Boolean, Number, Text, Date, Time, Bytes };

// Anything not matched by the earlier tests counts as Bytes, and compareSameKind then reads it as
// a QByteArray.
Kind kindOf(const Value& v) {
    if (v.isNull())
        return Kind::Null;
    if (v.holds<bool>())
        return Kind::Boolean;
    // The three numeric representations share one kind so that they compare by value, not by
    // representation.
    if (v.holds<std::int64_t>() || v.holds<Decimal>() || v.holds<double>())
        return Kind::Number;
    if (v.holds<QString>())
        return Kind::Text;
    // QDate and QDateTime share a kind; compareSameKind brings both through toDateTime.
    if (v.holds<QDate>() || v.holds<QDateTime>())
        return Kind::Date;
    if (v.holds<QTime>())
        return Kind::Time;
    return Kind::Bytes;
}

template <class T>
int sign(const T& a, const T& b) {
    // Needs only operator< on T and gives -1, 0 or 1.
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Two integers compare exactly. If neither side is a double, both become Decimal and compare
// exactly; for example, integer 3 against Decimal 2.50 gives 1. In every other case, and when
// aligning the Decimal scales throws, both sides compare as doubles.
int compareNumbers(const Value& a, const Value& b) {
    if (a.holds<std::int64_t>() && b.holds<std::int64_t>())
        return sign(a.get<std::int64_t>(), b.get<std::int64_t>());
    if (!a.holds<double>() && !b.holds<double>()) {
        try {
            const auto order = a.toDecimal() <=> b.toDecimal();
            return order < 0 ? -1 : (order > 0 ? 1 : 0);
        } catch (const std::overflow_error&) {
            // Scales too far apart to align exactly; the doubles order them well enough.
        }
    }
    return sign(a.toDouble(), b.toDouble());
}

int compareSameKind(Kind kind, const Value& a, const Value& b, Qt::CaseSensitivity cs) {
    switch (kind) {
        case Kind::Null:
            return 0;
        case Kind::Boolean:
            return sign(a.get<bool>(), b.get<bool>());
        case Kind::Number:
            return compareNumbers(a, b);
        case Kind::Text: {
            // QString::compare may return any negative or positive amount, so the result is folded
            // to -1, 0 or 1.
            const int c = QString::compare(a.get<QString>(), b.get<QString>(), cs);
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        case Kind::Date:
            return sign(a.toDateTime(), b.toDateTime());
        case Kind::Time:
            return sign(a.get<QTime>(), b.get<QTime>());
        case Kind::Bytes:
            return sign(a.get<QByteArray>(), b.get<QByteArray>());
    }
    // Reached only if kind holds a value outside the enumerators.
    return 0;
}

std::optional<Value> numberFromText(const QString& text) {
    // Decimal is tried first so that the text keeps an exact value; the double is the fallback.
    // Note that only the fallback trims the text.
    if (auto d = Decimal::parse(text))
        return Value(*d);
    bool ok = false;
    const double f = text.trimmed().toDouble(&ok);
    if (ok)
        return Value(f);
    return std::nullopt;
}

std::optional<Value> dateFromText(const QString& text) {
    const QString t = text.trimmed();
    // The formats are tried in order and the first valid date wins, so a slash-separated text is
    // read day first.
    for (const auto* format : {"dd/MM/yyyy", "yyyy-MM-dd", "dd.MM.yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(format));
        if (d.isValid())
            return Value(d);
    }
    // When no date-only format matches, a full ISO date-time is accepted as well.
    const QDateTime dt = QDateTime::fromString(t, Qt::ISODate);
    if (dt.isValid())
        return Value(dt);
    return std::nullopt;
}

std::optional<Value> booleanFrom(const Value& v) {
    // Any nonzero integer counts as true.
    if (v.holds<std::int64_t>())
        return Value(v.get<std::int64_t>() != 0);
    if (!v.holds<QString>())
        return std::nullopt;
    const QString t = v.get<QString>().trimmed();
    // Only the first letter after trimming decides, so "true", "T" and "Tudo" all read as true.
    if (t.startsWith(u'T', Qt::CaseInsensitive))
        return Value(true);
    if (t.startsWith(u'F', Qt::CaseInsensitive))
        return Value(false);
    return std::nullopt;
}

// The other value in the kind of `target`, when a text or number can be read that way.
std::optional<Value> convertedTo(Kind target, const Value& v) {
    // Only text converts to a number or a date; for a boolean target an integer converts too.
    switch (target) {
        case Kind::Number:
            return v.holds<QString>() ? numberFromText(v.get<QString>()) : std::nullopt;
        case Kind::Date:
            return v.holds<QString>() ? dateFromText(v.get<QString>()) : std::nullopt;
        case Kind::Boolean:
            return booleanFrom(v);
        default:
            return std::nullopt;
    }
}

}  // namespace

int compareValues(const Value& a, const Value& b, Qt::CaseSensitivity cs) {
    const Kind ka = kindOf(a), kb = kindOf(b);
    // Different kinds never compare as equal: for example, a number always sorts before any text,
    // whatever the text says.
    if (ka != kb)
        return sign(static_cast<int>(ka), static_cast<int>(kb));
    return compareSameKind(ka, a, b, cs);
}

std::optional<int> compareLoosely(const Value& a, const Value& b, Qt::CaseSensitivity cs) {
    const Kind ka = kindOf(a), kb = kindOf(b);
    // A null has no loose order, not even against another null.
    if (ka == Kind::Null || kb == Kind::Null)
        return std::nullopt;
    if (ka == kb)
        return compareSameKind(ka, a, b, cs);
    // A non-text left side pulls the right side into its kind; a text left side is converted into
    // the right side's kind. For example, a number against a date gives nullopt, because the date
    // is not text.
    if (ka != Kind::Text) {
        if (auto converted = convertedTo(ka, b))
            return compareSameKind(ka, a, *converted, cs);
    } else if (auto converted = convertedTo(kb, a)) {
        return compareSameKind(kb, *converted, b, cs);
    }
    return std::nullopt;
}

}  // namespace albor
