#pragma once

#include <QString>

namespace albor::courtdb {

// Creates a court database at path, a file that must not exist yet and whose extension the
// SQLite3 ODBC driver opens (.db, .sqlite, .sqlite3), with every table the imports use, empty.
// Throws FileError when the file cannot be created, OdbcError when the driver refuses; a failed
// creation leaves no file behind.
void createCourtDatabase(const QString& path);

}  // namespace albor::courtdb
