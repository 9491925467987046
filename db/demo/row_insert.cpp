/*
 * Builds a parameterised INSERT for one table and runs it row by row. Each row's width is checked
 * first, and database errors come back with the table's name in front. inOneTransaction wraps a
 * batch of such writes so that it commits or rolls back as a whole, unless a transaction is
 * already open.
 */
#include "demo/row_insert.h"

#include "platform/errors/error.h"

namespace albor::demo {
namespace {

// For example, PROLIC with NUMLIC and CODIF gives INSERT INTO PROLIC (NUMLIC, CODIF) VALUES (?,
// ?), with one marker per column.
QString insertStatement(const QString& table, const QStringList& columns) {
    const QStringList markers(columns.size(), QStringLiteral("?"));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), markers.join(QStringLiteral(", ")));
}

}  // namespace

RowInsert::RowInsert(fb::Connection& db, const QString& table, const QStringList& columns)
    : table_(table),
      width_(static_cast<int>(columns.size())),
      statement_(db.prepare(insertStatement(table, columns))) {}

void RowInsert::row(const std::vector<Value>& values) {
    // A row of the wrong width is refused before it reaches the database, e.g. "A row for CADLIC
    // has 9 values for 10 columns".
    if (static_cast<int>(values.size()) != width_)
        throw Error(QStringLiteral("A row for %1 has %2 values for %3 columns")
                        .arg(table_)
                        .arg(values.size())
                        .arg(width_));
    try {
        statement_.execute(values);
    } catch (const fb::DatabaseError& e) {
        // Name the table: a demo row that does not fit is found by it.
        throw fb::DatabaseError(table_ + QStringLiteral(": ") + e.message(), e.statusCode(),
                                e.sqlCode());
    }
}

void RowInsert::rows(const std::vector<std::vector<Value>>& values) {
    for (const std::vector<Value>& each : values)
        row(each);
}

void inOneTransaction(fb::Connection& db, const std::function<void()>& work) {
    // Only a transaction started here is committed or rolled back. Inside the caller's
    // transaction, an exception just propagates and the caller's transaction is left open.
    const bool own = !db.inTransaction();
    if (own)
        db.startTransaction();
    try {
        work();
    } catch (...) {
        if (own)
            db.rollback();
        throw;
    }
    if (own)
        db.commit();
}

}  // namespace albor::demo
