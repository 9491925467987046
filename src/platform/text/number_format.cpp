/*
 * Formats decimals as text with "," before the fraction and "." between thousands. picture splits
 * its pattern on ";" into positive, negative and zero sections. It rounds the value to the
 * positive section's decimals and picks a section by the rounded value. render then builds the
 * text from the magnitude's plain digits, using the prefix, minimum integer digits, grouping and
 * decimals that parseSection read from that section.
 */
#include "platform/text/number_format.h"

#include <QStringList>

namespace albor::text {
namespace {

struct Section {
    int minIntegerDigits = 1;
    int decimals = 0;
    bool grouping = false;
    QString prefix;  // literal text before the digits, such as "-"
};

// For "-###,##0.00" the point is at index 8 of 11 characters, so decimals is 2. The integer part
// "-###,##0" has a "," (grouping on) and one "0" (minIntegerDigits 1), and its first placeholder
// is at index 1, so the prefix is "-".
Section parseSection(const QString& s) {
    Section r;
    const int point = static_cast<int>(s.indexOf(u'.'));
    const QString intPart = point < 0 ? s : s.left(point);
    if (point >= 0)
        r.decimals = static_cast<int>(s.size()) - point - 1;
    r.grouping = intPart.contains(u',');
    r.minIntegerDigits = static_cast<int>(intPart.count(u'0'));
    int firstPlaceholder = 0;
    while (firstPlaceholder < intPart.size() &&
           !QStringLiteral("#0,").contains(intPart[firstPlaceholder]))
        ++firstPlaceholder;
    r.prefix = intPart.left(firstPlaceholder);
    return r;
}

// Puts a "." before each run of three digits counted from the right: "1234567" (n = 7) gets dots
// before i = 1 and i = 4, giving "1.234.567".
QString group(const QString& digits) {
    QString out;
    const auto n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += u'.';
        out += digits[i];
    }
    return out;
}

// The magnitude is expected to be non-negative; picture negates negative values before calling.
QString render(const Section& s, const Decimal& magnitude) {
    const QString plain = magnitude.rescaled(s.decimals).toString();  // "1234.50"
    const int point = static_cast<int>(plain.indexOf(u'.'));
    QString intDigits = point < 0 ? plain : plain.left(point);
    const QString frac = point < 0 ? QString() : plain.mid(point + 1);
    // With no "0" in the integer part ("#.00") a zero integer part disappears: 0.5 renders as
    // ",50".
    if (intDigits == u"0" && s.minIntegerDigits == 0)
        intDigits.clear();
    if (intDigits.size() < s.minIntegerDigits)
        intDigits = QString(s.minIntegerDigits - intDigits.size(), u'0') + intDigits;
    QString out = s.prefix + (s.grouping ? group(intDigits) : intDigits);
    if (s.decimals > 0)
        out += u',' + frac;
    return out;
}

}  // namespace

// Only swaps the point for a comma, with no grouping: 1234.5 with 2 decimals gives "1234,50".
QString fixed(const Decimal& value, int decimals) {
    QString s = value.rescaled(decimals).toString();
    return s.replace(u'.', u',');
}

QString picture(const QString& pattern, const Decimal& value) {
    const QStringList sections = pattern.split(u';');
    const Section positive = parseSection(sections[0]);
    // The section is chosen from the rounded value, so with a zero section present, -0.004 at two
    // decimals takes the zero section.
    const Decimal rounded = value.rescaled(positive.decimals);
    // An empty third section, as in "###,##0.00;-###,##0.00;", falls through to the positive form.
    if (rounded.isZero() && sections.size() > 2 && !sections[2].isEmpty())
        return render(parseSection(sections[2]), rounded);
    if (!rounded.isNegative())
        return render(positive, rounded);
    if (sections.size() > 1 && !sections[1].isEmpty())
        return render(parseSection(sections[1]), -rounded);
    // Without a negative section, the positive form is used with a "-" in front.
    return u'-' + render(positive, -rounded);
}

}  // namespace albor::text
