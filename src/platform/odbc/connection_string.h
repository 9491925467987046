#pragma once

#include <QString>

namespace albor::odbc {

// The operating system whose ODBC drivers open the court database.
enum class HostSystem { Windows, Other };

HostSystem runningHostSystem();

// How long a statement waits for a court database file another program holds locked before
// it fails with the driver's "locked" error (where the driver lets it be set).
inline constexpr int kBusyTimeoutMs = 2000;

// The ODBC connection string that opens the court program's database file at databasePath.
// On Windows the Microsoft Access driver opens it; elsewhere the extension chooses the driver:
// .db, .sqlite and .sqlite3 open with the SQLite3 ODBC driver. Throws OdbcError, in Portuguese,
// for a file no driver opens.
QString connectionString(const QString& databasePath, HostSystem host = runningHostSystem());

}  // namespace albor::odbc
