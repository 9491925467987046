/*
 * Turns the run's fund or entity choice into one column and value, then renders it as a bound AND
 * or WHERE condition on a given alias. With neither a fund nor an entity other than "0" chosen,
 * both conditions render empty SQL.
 */
#include "generation/entity_filter.h"

namespace albor {

EntityFilter::EntityFilter(const RunInputs& inputs) {
    // A fund takes precedence over any entity that is also set.
    if (inputs.fundo) {
        column_ = QStringLiteral("FUNDO");
        value_ = inputs.fundCode;
    } else if (inputs.empresa != u"0") {
        column_ = QStringLiteral("EMPRESA");
        value_ = inputs.empresa;
    }
}

SqlText EntityFilter::andCondition(const QString& alias) const {
    SqlText sql;
    if (isEmpty())
        return sql;
    sql << " AND " << alias << "." << column_ << " = ";
    sql.bind(value_) << " ";
    return sql;
}

SqlText EntityFilter::whereCondition(const QString& alias) const {
    SqlText sql;
    if (isEmpty())
        return sql;
    sql << " WHERE " << alias << "." << column_ << " = ";
    sql.bind(value_) << " ";
    return sql;
}

}  // namespace albor
