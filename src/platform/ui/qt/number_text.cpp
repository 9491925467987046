#include "platform/ui/qt/number_text.h"

#include <QRegularExpression>

namespace albor::ui {
namespace {

bool hasFraction(FieldType type) {
    return type == FieldType::Decimal || type == FieldType::Float;
}

}  // namespace

QString shownText(FieldType type, const Value& value) {
    QString text = value.toString();
    if (hasFraction(type))
        text.replace(u'.', u',');
    return text;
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
