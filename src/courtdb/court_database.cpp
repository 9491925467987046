/*
 * Wraps one ODBC connection to the court database. Table checks, bimester lookups, deletions and
 * field lists run as bound statements on it, and RowWriter prepares one INSERT on the same
 * connection and reuses it for each row. An error from a database locked by another program is
 * rethrown wherever it is caught here, while other statement failures become a false answer or a
 * refusal text.
 */
#include "courtdb/court_database.h"

#include "platform/odbc/odbc_error.h"
#include "platform/process/termination.h"

namespace albor::courtdb {

namespace {

// One placeholder per column: table T with columns a and b gives "INSERT INTO T (a, b) VALUES (?,
// ?)".
QString insertStatement(const QString& table, const QStringList& columns) {
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(u", ") +
           QStringLiteral(") VALUES (") + marks.join(u", ") + u')';
}

}  // namespace

CourtDatabase::CourtDatabase(const QString& path) {
    connection_.open(path);
}

// True as soon as the select yields a first row; no further row is read.
bool CourtDatabase::hasBimester(const QString& table, const QString& bimReferencia) {
    auto select = connection_.prepare(QStringLiteral("SELECT * FROM ") + table +
                                      QStringLiteral(" WHERE BimReferencia = ?"));
    select.execute({bimReferencia});
    return select.next();
}

void CourtDatabase::deleteBimester(const QString& table, const QString& bimReferencia) {
    connection_.execute(
        QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE BimReferencia = ?"),
        {bimReferencia});
}

std::vector<int> CourtDatabase::fieldList(const QString& sql) {
    auto select = connection_.prepare(sql);
    select.execute();
    std::vector<int> fields;
    while (select.next())
        fields.push_back(static_cast<int>(select.value(QStringLiteral("CAMPO")).toInteger()));
    return fields;
}

// A query that selects the columns and no row runs on any engine; when it fails, each column
// is tried alone to name the ones the table lacks.
void CourtDatabase::checkColumns(const QString& table, const QStringList& columns) {
    // The usual case costs one query; the slower search column by column runs only after that
    // query fails.
    if (selects(columns.join(u", "), table))
        return;
    if (!selects(QStringLiteral("*"), table))
        throw Error(QStringLiteral("o banco do Orva não tem a tabela ") + table + u'.');
    QStringList missing;
    for (const QString& column : columns)
        if (!selects(column, table))
            missing << column;
    throw Error(
        QStringLiteral("a tabela ") + table + QStringLiteral(" do banco do Orva não tem ") +
        (missing.size() == 1 ? QStringLiteral("a coluna ") : QStringLiteral("as colunas ")) +
        missing.join(QStringLiteral(", ")) + u'.');
}

// WHERE 1 = 0 returns no row, so this tests only whether the engine accepts the columns and the
// table. A lock is rethrown, so a busy database is never reported as a missing table or column.
bool CourtDatabase::selects(const QString& columns, const QString& table) {
    try {
        connection_.execute(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + table +
                            QStringLiteral(" WHERE 1 = 0"));
    } catch (const odbc::OdbcError& e) {
        if (e.locked())
            throw;
        return false;
    }
    return true;
}

RowWriter::RowWriter(CourtDatabase& db, const QString& table, const QStringList& columns)
    : insert_(db.connection().prepare(insertStatement(table, columns))) {}

// The stop check runs before each row, so an import can be ended between any two rows.
std::optional<QString> RowWriter::write(const std::vector<Value>& values) {
    // A stop ends the import between rows; the transaction around it rolls back.
    process::stopIfAsked();
    try {
        insert_.execute(values);
    } catch (const odbc::OdbcError& refused) {
        if (refused.locked())
            throw;
        return refused.message();
    }
    return std::nullopt;
}

}  // namespace albor::courtdb
