/*
 * Fixed-width field builders for annex records, plus a leap-year test and a character check.
 * moneyField chains text::fixed into TamValor.
 */
#include "generation/formatters.h"

#include "platform/text/number_format.h"

namespace albor {

QString TamValor(const QString& text, int width) {
    QString clean = text;
    clean.remove(u'.').remove(u',');
    const auto length = clean.size();
    if (length >= width)
        return clean;
    // Example: "-123" at width 6 has length 4, so two zeros go after the minus, giving "-00123".
    const QString zeros(width - length, u'0');
    if (clean.startsWith(u'-'))
        return u'-' + zeros + clean.mid(1, 14);
    return zeros + clean.left(14);
}

QString TamString(const QString& text, int width) {
    if (text.size() >= width)
        return text;
    // A text longer than the width comes back as it is, so the record it goes into grows.
    return text + QString(width - text.size(), u' ');
}

QString zero(int count, const QString& text) {
    return count > 0 ? QString(count, u'0') + text : text;
}

QString Vazio(int count) {
    return count > 0 ? QString(count, u' ') : QString();
}

bool AnoBiSexto(int year) {
    // Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

bool Verif_AlfaNum(const QString& text) {
    // Trim as the platform does: blanks and control characters at both ends.
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ')
        --end;
    const qsizetype length = end - begin;
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = text[i].unicode();
        const bool alnum =
            (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        if (!alnum)
            return true;
    }
    return false;
}

QString moneyField(const Decimal& value) {
    // Example: 12.5 becomes "12.50", then "1250", then gets ten zeros in front: "00000000001250".
    return TamValor(text::fixed(value, 2), 14);
}

}  // namespace albor
