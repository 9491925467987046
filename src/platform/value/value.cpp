/*
 * Converts a Value, a variant of the database field types, to each requested type in the manner
 * the header describes. Each converter returns a neutral value for null, handles the variant
 * alternatives it maps directly, and otherwise falls back to parsing toString's text. Parse
 * failures throw ConversionError with a message built by notValid. toString's plain machine forms
 * are therefore also the forms the fallbacks must read back.
 */
#include "platform/value/value.h"

#include <cmath>

#include "platform/errors/error.h"
#include "platform/value/date_text.h"

namespace albor {
namespace {

// Merges the lambdas passed to std::visit into one callable overloaded on each alternative.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// clang 14 (the fuzz build) does not deduce an aggregate's template arguments by itself.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Produces the ConversionError message, e.g. "'abc' is not a valid integer value".
QString notValid(const QString& text, const char* what) {
    return QStringLiteral("'%1' is not a valid %2").arg(text, QString::fromLatin1(what));
}

// Text in the plain machine form ("1234.5"); the formatting layer gives the user's forms.
QString doubleText(double d) {
    // Fifteen significant digits, with no trailing zeros: 0.1 prints as "0.1" and 1234.5 as
    // "1234.5".
    return QString::number(d, 'g', 15);
}

}  // namespace

// Every Storage alternative needs a matching lambda here, or std::visit will not compile.
QString Value::toString() const {
    return std::visit(
        Overloaded{
            [](std::monostate) { return QString(); },
            [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); },
            [](std::int64_t i) { return QString::number(i); },
            [](const Decimal& d) { return d.toString(); }, [](double d) { return doubleText(d); },
            [](const QString& s) { return s; }, [](const QDate& d) { return dayMonthYear(d); },
            [](const QTime& t) { return t.toString(QStringLiteral("hh:mm:ss")); },
            [](const QDateTime& t) {
                // A date-time at exactly midnight is written as the date alone, so a date stored
                // as a date-time reads like a date.
                return t.time() == QTime(0, 0) ? dayMonthYear(t.date())
                                               : t.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
            },
            [](const QByteArray& b) { return QString::fromLatin1(b); }},
        v_);
}

// Decimal and double both round half away from zero: 2.5 gives 3 and -2.5 gives -3.
std::int64_t Value::toInteger() const {
    if (isNull())
        return 0;
    if (auto* i = std::get_if<std::int64_t>(&v_))
        return *i;
    if (auto* b = std::get_if<bool>(&v_))
        return *b ? 1 : 0;
    if (auto* d = std::get_if<Decimal>(&v_))
        return d->rescaled(0).units();
    if (auto* f = std::get_if<double>(&v_))
        return static_cast<std::int64_t>(std::llround(*f));
    // Text, dates, times and blobs go through their text, so "42" converts while a date throws.
    const QString s = toString().trimmed();
    bool ok = false;
    const qlonglong r = s.toLongLong(&ok);
    if (!ok)
        throw ConversionError(notValid(s, "integer value"));
    return r;
}

Decimal Value::toDecimal() const {
    // Null reads as zero at scale 2, i.e. 0.00.
    if (isNull())
        return Decimal(0, 2);
    if (auto* d = std::get_if<Decimal>(&v_))
        return *d;
    if (auto* i = std::get_if<std::int64_t>(&v_))
        return Decimal::fromInteger(*i);
    if (auto* f = std::get_if<double>(&v_)) {
        // The double is first written with four fraction digits, so 1.5 becomes units 15000 at
        // scale 4; when that text does not parse, the value falls through to the text fallback.
        if (auto p = Decimal::parse(QString::number(*f, 'f', 4)))
            return *p;
    }
    const QString s = toString().trimmed();
    if (auto p = Decimal::parse(s))
        return *p;
    throw ConversionError(notValid(s, "floating point value"));
}

double Value::toDouble() const {
    if (isNull())
        return 0.0;
    if (auto* f = std::get_if<double>(&v_))
        return *f;
    if (auto* d = std::get_if<Decimal>(&v_))
        return d->toDouble();
    if (auto* i = std::get_if<std::int64_t>(&v_))
        return static_cast<double>(*i);
    const QString s = toString().trimmed();
    bool ok = false;
    const double r = s.toDouble(&ok);
    if (!ok)
        throw ConversionError(notValid(s, "floating point value"));
    return r;
}

// Decimal and double values also go through their text, so 1.5 throws while 1 stored as int64
// gives true.
bool Value::toBool() const {
    if (isNull())
        return false;
    if (auto* b = std::get_if<bool>(&v_))
        return *b;
    if (auto* i = std::get_if<std::int64_t>(&v_))
        return *i != 0;
    const QString s = toString().trimmed();
    // Only the first letter counts, in either case, so "True", "t" and "Falso" are all accepted.
    if (s.startsWith(u'T', Qt::CaseInsensitive))
        return true;
    if (s.startsWith(u'F', Qt::CaseInsensitive))
        return false;
    throw ConversionError(notValid(s, "boolean value"));
}

QDate Value::toDate() const {
    if (isNull())
        return {};
    if (auto* d = std::get_if<QDate>(&v_))
        return *d;
    if (auto* t = std::get_if<QDateTime>(&v_))
        return t->date();
    const QString s = toString().trimmed();
    // Only "dd/MM/yyyy" text is accepted, the same form toString writes for dates.
    const QDate d = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw ConversionError(notValid(s, "date"));
    return d;
}

QDateTime Value::toDateTime() const {
    if (isNull())
        return {};
    if (auto* t = std::get_if<QDateTime>(&v_))
        return *t;
    if (auto* d = std::get_if<QDate>(&v_))
        return QDateTime(*d, QTime(0, 0));
    // Text and other types go through toDate, so they throw the same way.
    return QDateTime(toDate(), QTime(0, 0));
}

QByteArray Value::toBytes() const {
    if (isNull())
        return {};
    if (auto* b = std::get_if<QByteArray>(&v_))
        return *b;
    // Non-blob values are encoded from their text as UTF-8; a blob is returned exactly as stored.
    return toString().toUtf8();
}

}  // namespace albor
