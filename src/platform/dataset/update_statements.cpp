/*
 * Builds the INSERT, UPDATE and DELETE statements that write a client dataset's changes to one
 * table, with quoted names and positional "?" parameters pushed in the order their marks appear.
 * Names are quoted once at construction. UPDATE and DELETE find the row through the locating
 * fields' original values.
 */
#include "platform/dataset/update_statements.h"

#include <QStringList>

namespace albor {

UpdateStatements::UpdateStatements(const Provider& provider, const QString& table,
                                   const std::vector<FieldDef>& fields,
                                   std::vector<int> locatingFields)
    : table_(provider.quoteTable(table)), fields_(fields), locating_(std::move(locatingFields)) {
    for (const FieldDef& f : fields)
        columns_.push_back(provider.quoteColumn(f.name));
}

SqlStatement UpdateStatements::insert(const std::vector<Value>& values) const {
    SqlStatement s;
    QStringList columns, marks;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Null values and fields writable() refuses are left out, so the database fills those
        // columns itself.
        if (values[i].isNull() || !writable(i))
            continue;
        columns << columns_[i];
        marks << QStringLiteral("?");
        s.parameters.push_back(values[i]);
    }
    // With no column left the row is inserted with the table's defaults.
    s.sql = columns.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table_)
                              : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(table_, columns.join(QLatin1String(", ")),
                                         marks.join(QLatin1String(", ")));
    return s;
}

SqlStatement UpdateStatements::update(const std::vector<Value>& original,
                                      const std::vector<Value>& values) const {
    SqlStatement s;
    QStringList sets;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Only writable fields whose value differs from the original are set; original must have
        // as many values as values.
        if (values[i] == original[i] || !writable(i))
            continue;
        sets << columns_[i] + QStringLiteral(" = ?");
        s.parameters.push_back(values[i]);
    }
    // Nothing changed gives an empty statement, which the caller can recognise and skip.
    if (sets.isEmpty())
        return {};
    s.sql = QStringLiteral("UPDATE %1 SET %2").arg(table_, sets.join(QLatin1String(", ")));
    // The WHERE parameters follow the SET parameters, matching the order of the marks in the text.
    appendWhere(s, original);
    return s;
}

SqlStatement UpdateStatements::remove(const std::vector<Value>& original) const {
    SqlStatement s;
    s.sql = QStringLiteral("DELETE FROM %1").arg(table_);
    appendWhere(s, original);
    return s;
}

void UpdateStatements::appendWhere(SqlStatement& statement,
                                   const std::vector<Value>& original) const {
    QStringList conditions;
    for (const int field : locating_) {
        const auto i = static_cast<std::size_t>(field);
        // A null original is matched with IS NULL, since "= ?" with a null never finds a row.
        if (original[i].isNull()) {
            conditions << columns_[i] + QStringLiteral(" IS NULL");
        } else {
            conditions << columns_[i] + QStringLiteral(" = ?");
            statement.parameters.push_back(original[i]);
        }
    }
    statement.sql += QStringLiteral(" WHERE ") + conditions.join(QLatin1String(" AND "));
}

}  // namespace albor
