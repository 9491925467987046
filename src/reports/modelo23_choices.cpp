/*
 * Formats and parses the items of the report's entity list.
 */
#include "reports/modelo23_choices.h"

#include "platform/text/number_format.h"
#include "platform/value/decimal.h"

namespace albor::reports {

QString entidadeItem(int entidade, const QString& nome) {
    return text::picture(QStringLiteral("#0000"), Decimal::fromInteger(entidade)) +
           QStringLiteral(" - ") + nome;
}

// Takes the text before the first " - " and trims it; text that is not a number gives 0.
int entidadeDoItem(const QString& item) {
    return item.section(QStringLiteral(" - "), 0, 0).trimmed().toInt();
}

}  // namespace albor::reports
