#pragma once

#include <QSqlQuery>
#include <QString>
#include <memory>
#include <vector>

#include "platform/value/value.h"

namespace albor::odbc {

class Connection;

// A statement prepared once and run any number of times with new parameters, bound in order to
// its "?" placeholders. After a query runs, next() walks its rows forward. Closing the connection
// ends the statement: running it again throws OdbcError.
class Statement {
  public:
    // Runs the statement; returns the rows it changed (-1 when the driver does not tell).
    // Throws OdbcError with the driver's text.
    int execute(const std::vector<Value>& params = {});

    bool next();  // false after the last row
    int columnCount() const;
    QString columnName(int column) const;
    int columnIndex(const QString& name) const;  // without regard to case; -1 when absent
    Value value(int column) const;
    Value value(const QString& name) const;  // throws DatasetError when absent
    std::vector<Value> row() const;

  private:
    friend class Connection;
    Statement(std::shared_ptr<QSqlQuery> query, QString databasePath);

    std::shared_ptr<QSqlQuery> query_;  // shared with the connection, which ends it on close
    QString databasePath_;              // names the file in the error of a locked database
};

}  // namespace albor::odbc
