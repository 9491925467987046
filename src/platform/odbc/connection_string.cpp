#include "platform/odbc/connection_string.h"

#include <QFileInfo>
#include <QStringList>

#include "platform/odbc/odbc_error.h"

namespace albor::odbc {

namespace {

// ODBC quoting: a braced value ends at the first single "}", so "}" inside is doubled.
QString braced(const QString& value) {
    QString escaped = value;
    escaped.replace(u'}', QStringLiteral("}}"));
    return u'{' + escaped + u'}';
}

QString accessConnectionString(const QString& databasePath) {
    return QStringLiteral("Driver={Microsoft Access Driver (*.mdb, *.accdb)};DBQ=") +
           braced(databasePath);
}

// The SQLite3 ODBC driver reads Database= up to the next ";" and knows no braces, so the path
// goes in as an SQLite URI with every byte but letters, digits, "-", "_", "~" and "/"
// percent-encoded: nothing in it can end the value, and no ".dsn" appears for Qt's ODBC driver
// to take the whole string for a file DSN. NoCreat keeps a wrong path from creating an empty
// database. Timeout (milliseconds) bounds the wait for a file another program holds locked,
// which the driver would otherwise wait out for 100 seconds per statement.
QString sqliteConnectionString(const QString& databasePath) {
    const QByteArray path = QFileInfo(databasePath).absoluteFilePath().toUtf8();
    const QByteArray encoded = path.toPercentEncoding("/", ".");
    return QStringLiteral("Driver={SQLite3};Database=file://") + QString::fromLatin1(encoded) +
           QStringLiteral(";NoCreat=1;Timeout=") + QString::number(kBusyTimeoutMs);
}

bool isSqliteFile(const QString& databasePath) {
    static const QStringList extensions = {QStringLiteral("db"), QStringLiteral("sqlite"),
                                           QStringLiteral("sqlite3")};
    return extensions.contains(QFileInfo(databasePath).suffix(), Qt::CaseInsensitive);
}

}  // namespace

HostSystem runningHostSystem() {
#ifdef Q_OS_WIN
    return HostSystem::Windows;
#else
    return HostSystem::Other;
#endif
}

QString connectionString(const QString& databasePath, HostSystem host) {
    if (host == HostSystem::Windows) {
        return accessConnectionString(databasePath);
    }
    if (isSqliteFile(databasePath)) {
        return sqliteConnectionString(databasePath);
    }
    throw OdbcError(QStringLiteral("Nenhum driver ODBC desta estação abre o banco de dados do "
                                   "Orva \"%1\": use um arquivo com extensão .db, .sqlite ou "
                                   ".sqlite3.")
                        .arg(databasePath));
}

}  // namespace albor::odbc
