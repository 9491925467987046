#pragma once

#include <QSqlError>
#include <QString>

#include "platform/errors/error.h"

namespace albor::odbc {

// An error of the court database: the ODBC driver's own text ("[SQLite]no such table: X (1)")
// with its native code, or our Portuguese refusal of a database file no driver opens.
class OdbcError : public Error {
  public:
    explicit OdbcError(QString message, QString nativeCode = {}, bool locked = false)
        : Error(std::move(message)), nativeCode_(std::move(nativeCode)), locked_(locked) {}
    const QString& nativeCode() const { return nativeCode_; }
    // The database file is held by another program: no statement of ours is at fault.
    bool locked() const { return locked_; }

  private:
    QString nativeCode_;
    bool locked_;
};

// The error Qt's ODBC driver reports: the driver's text when it gave one, Qt's otherwise. When
// the database file at databasePath is locked by another program, a Portuguese message naming
// the file takes the place of the driver's text.
OdbcError odbcError(const QSqlError& error, const QString& databasePath = {});

// Work asked of a connection that is not open.
OdbcError notOpenError();

}  // namespace albor::odbc
