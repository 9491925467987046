#pragma once

#include <QSqlError>
#include <QString>

#include "platform/errors/error.h"

namespace albor::odbc {

// An error of the court database: the ODBC driver's own text ("[SQLite]no such table: X (1)")
// with its native code, or our Portuguese refusal of a database file no driver opens.
class OdbcError : public Error {
  public:
    explicit OdbcError(QString message, QString nativeCode = {})
        : Error(std::move(message)), nativeCode_(std::move(nativeCode)) {}
    const QString& nativeCode() const { return nativeCode_; }

  private:
    QString nativeCode_;
};

// The error Qt's ODBC driver reports: the driver's text when it gave one, Qt's otherwise.
OdbcError odbcError(const QSqlError& error);

// Work asked of a connection that is not open.
OdbcError notOpenError();

}  // namespace albor::odbc
