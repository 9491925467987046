/*
 * Turns the demo's literal texts into typed values: a bad date or amount throws ConversionError,
 * while an empty text or a zero key becomes null.
 */
#include "demo/literals.h"

#include "platform/errors/error.h"

namespace albor::demo {

QDate date(const char* text) {
    const QDate parsed = QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy"));
    if (!parsed.isValid())
        throw ConversionError(QStringLiteral("'%1' is not a date").arg(text));
    return parsed;
}

Value amount(const QString& text) {
    // This check comes before parsing, so an empty amount gives null rather than a
    // ConversionError.
    if (text.isEmpty())
        return {};
    const auto parsed = Decimal::parse(text);
    if (!parsed)
        throw ConversionError(QStringLiteral("'%1' is not an amount").arg(text));
    return *parsed;
}

Value optionalKey(int key) {
    return key == 0 ? Value() : Value(key);
}

Value optionalText(const QString& text) {
    return text.isEmpty() ? Value() : Value(text);
}

}  // namespace albor::demo
