/*
 * Runs a query that Connection prepared. It binds parameters by position, executes, and reads the
 * current row through Qt's record, converting each column with fetchedValue. Errors carry the file
 * path given at prepare time, so a lock failure can name the file.
 */
#include "platform/odbc/statement.h"

#include <QSqlDriver>
#include <QSqlField>
#include <QSqlRecord>

#include "platform/errors/error.h"
#include "platform/odbc/odbc_error.h"
#include "platform/odbc/value_binding.h"

namespace albor::odbc {

Statement::Statement(std::shared_ptr<QSqlQuery> query, QString databasePath)
    : query_(std::move(query)), databasePath_(std::move(databasePath)) {}

int Statement::execute(const std::vector<Value>& params) {
    // Catches a statement whose connection was closed and whose query close() reset, before any
    // binding is tried.
    if (query_->driver() == nullptr || !query_->driver()->isOpen()) {
        throw notOpenError();
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
        // Binding is by position from 0, so params[0] fills the first "?".
        query_->bindValue(static_cast<int>(i), boundValue(params[i]));
    }
    if (!query_->exec()) {
        throw odbcError(query_->lastError(), databasePath_);
    }
    return query_->numRowsAffected();
}

bool Statement::next() {
    return query_->next();
}

int Statement::columnCount() const {
    return query_->record().count();
}

QString Statement::columnName(int column) const {
    return query_->record().fieldName(column);
}

int Statement::columnIndex(const QString& name) const {
    return query_->record().indexOf(name);
}

Value Statement::value(int column) const {
    // The column's declared type goes along so that fetchedValue reads Double columns through
    // their text and keeps decimals exact.
    return fetchedValue(query_->value(column), query_->record().field(column).metaType());
}

Value Statement::value(const QString& name) const {
    const int column = columnIndex(name);
    if (column < 0) {
        throw DatasetError(QStringLiteral("Field '%1' not found").arg(name));
    }
    return value(column);
}

std::vector<Value> Statement::row() const {
    std::vector<Value> values;
    const int count = columnCount();
    values.reserve(static_cast<std::size_t>(count));
    for (int column = 0; column < count; ++column) {
        values.push_back(value(column));
    }
    return values;
}

}  // namespace albor::odbc
