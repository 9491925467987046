#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/odbc/connection.h"

namespace albor::courtdb {

// The court program's database as one import uses it: opened from the run's path, closed
// when the object goes, on every path. Every statement runs with its values bound; outside a
// CourtTransaction each is committed on its own.
class CourtDatabase {
  public:
    explicit CourtDatabase(const QString& path);

    // Whether the movement table holds rows of the bimester.
    bool hasBimester(const QString& table, const QString& bimReferencia);
    void deleteBimester(const QString& table, const QString& bimReferencia);
    // The field numbers of a field list statement, in the order it gives them.
    std::vector<int> fieldList(const QString& sql);
    // Makes sure the table exists with every column an import writes, so that a court
    // database of an older or hand-made layout is found out before anything is deleted.
    // Throws an Error naming the table, or the table and its missing columns.
    void checkColumns(const QString& table, const QStringList& columns);
    bool hasTable(const QString& table) { return selects(QStringLiteral("*"), table); }

    odbc::Connection& connection() { return connection_; }

  private:
    bool selects(const QString& columns, const QString& table);

    odbc::Connection connection_;
};

// Writes rows into one table with one statement prepared once; a row the database refuses
// does not stop the others.
class RowWriter {
  public:
    RowWriter(CourtDatabase& db, const QString& table, const QStringList& columns);

    // The database's text when it refused the row. A database locked by another program
    // refuses no row: it stops the import (throws).
    std::optional<QString> write(const std::vector<Value>& values);

  private:
    odbc::Statement insert_;
};

}  // namespace albor::courtdb
