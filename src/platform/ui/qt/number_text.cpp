/*
 * Converts between a field's stored value and the text shown in edits and grids. Numbers with a
 * fraction are rewritten between point-decimal and Brazilian notation; other types pass through
 * unchanged.
 */
#include "platform/ui/qt/number_text.h"

#include <QRegularExpression>

namespace albor::ui {
namespace {

bool hasFraction(FieldType type) {
    return type == FieldType::Decimal || type == FieldType::Float;
}

// "-186000" as "-186.000".
QString groupedThousands(const QString& whole) {
    const qsizetype digitsStart = whole.startsWith(u'-') ? 1 : 0;
    QString grouped = whole;
    // Points go in from the right every three digits, never before the sign. For "1234567" a point
    // is inserted at 4, then at 1, giving "1.234.567".
    for (qsizetype at = grouped.size() - 3; at > digitsStart; at -= 3)
        grouped.insert(at, u'.');
    return grouped;
}

}  // namespace

QString shownText(FieldType type, const Value& value) {
    const QString text = value.toString();
    // Exponent notation is shown as it is.
    if (!hasFraction(type) || text.contains(u'e', Qt::CaseInsensitive))
        return text;
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return groupedThousands(text);
    return groupedThousands(text.left(point)) + u',' + text.mid(point + 1);
}

Value typedText(FieldType type, const QString& text) {
    if (!hasFraction(type))
        return text;
    static const QRegularExpression groupedThousands(QStringLiteral("^[-+]?\\d{1,3}(\\.\\d{3})+$"));
    QString number = text.trimmed();
    if (number.contains(u',') || groupedThousands.match(number).hasMatch())
        number.remove(u'.').replace(u',', u'.');
    return number;
}

}  // namespace albor::ui
