#pragma once

#include <QSqlQuery>
#include <QString>
#include <memory>
#include <vector>

#include "platform/odbc/statement.h"
#include "platform/value/value.h"

namespace albor::odbc {

// A connection to the court program's database through Qt's ODBC driver, under a Qt connection
// name of its own. Statements run in autocommit mode, each committed on its own, except between
// startTransaction() and commit() or rollback(). Failures throw OdbcError with the driver's text.
class Connection {
  public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the database file at databasePath (connectionString() chooses the driver), closing
    // first what this connection had open.
    void open(const QString& databasePath);
    void close();
    bool isOpen() const;
    const QString& databasePath() const { return databasePath_; }
    const QString& qtConnectionName() const { return name_; }

    void startTransaction();
    void commit();
    void rollback();

    Statement prepare(const QString& sql);
    // Prepares and runs sql once; returns the rows it changed.
    int execute(const QString& sql, const std::vector<Value>& params = {});

  private:
    void requireOpen() const;
    void endStatements();

    QString name_;
    QString databasePath_;
    // The statements prepared since the last open. The SQLite3 driver refuses to disconnect
    // while one of them is still prepared, so close() ends them first.
    std::vector<std::weak_ptr<QSqlQuery>> statements_;
};

}  // namespace albor::odbc
