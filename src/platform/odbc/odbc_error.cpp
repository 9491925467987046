/*
 * Builds OdbcError values from Qt SQL errors, preferring the database's own text over the
 * driver's. Lock failures become a Portuguese message that names the file and marks the error as
 * locked.
 */
#include "platform/odbc/odbc_error.h"

#include <QStringList>

namespace albor::odbc {

namespace {

// SQLite's "database is locked" (SQLITE_BUSY) and "database table is locked" (SQLITE_LOCKED);
// the Access driver's "file already in use".
bool isLockError(const QString& text) {
    static const QStringList lockTexts = {QStringLiteral("database is locked"),
                                          QStringLiteral("database table is locked"),
                                          QStringLiteral("already in use")};
    // Matching is by substring without regard to case, so any text containing one of these phrases
    // counts.
    for (const QString& lockText : lockTexts)
        if (text.contains(lockText, Qt::CaseInsensitive))
            return true;
    return false;
}

}  // namespace

OdbcError odbcError(const QSqlError& error, const QString& databasePath) {
    const QString text = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    // Without a path the message could name no file, so the driver's text is kept and locked stays
    // false.
    if (!databasePath.isEmpty() && isLockError(text))
        return OdbcError(QStringLiteral("O banco do Orva %1 está em uso por outro programa; "
                                        "feche-o e repita a importação.")
                             .arg(databasePath),
                         error.nativeErrorCode(), true);
    return OdbcError(text, error.nativeErrorCode());
}

OdbcError notOpenError() {
    return OdbcError(QStringLiteral("A conexão com o banco de dados do Orva não está aberta."));
}

}  // namespace albor::odbc
