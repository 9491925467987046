/*
 * Creates a new court database file and its tables from the embedded schema script. Any failure
 * removes the new file.
 */
#include "courtdb/schema/court_schema.h"

#include <QFile>

#include "court_schema_sql.h"
#include "platform/errors/error.h"
#include "platform/odbc/connection.h"

namespace albor::courtdb {

namespace {

QString withoutComments(const QString& script) {
    QStringList lines = script.split(u'\n');
    for (QString& line : lines) {
        // Everything from the first "--" to the end of the line is dropped.
        const qsizetype comment = line.indexOf(QStringLiteral("--"));
        if (comment >= 0) {
            line.truncate(comment);
        }
    }
    return lines.join(u'\n');
}

// SQLite opens an empty file as an empty database; the connection itself never creates one.
void createEmptyFile(const QString& path) {
    QFile file(path);
    // NewOnly makes an existing file an error, so no existing file is overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        throw FileError(QStringLiteral("Não foi possível criar o banco de dados do Orva \"%1\": %2")
                            .arg(path, file.errorString()));
    }
}

// The statements of the script, in order.
QStringList courtSchemaStatements() {
    QStringList statements;
    // The script is split at every ';' after comments are removed, and blank pieces are skipped.
    for (const QString& piece : withoutComments(QString::fromUtf8(kCourtSchemaSql)).split(u';')) {
        if (!piece.trimmed().isEmpty()) {
            statements.append(piece.trimmed());
        }
    }
    return statements;
}

void createTables(const QString& path) {
    odbc::Connection connection;
    connection.open(path);
    // All statements run in one transaction, committed only after the last one.
    connection.startTransaction();
    for (const QString& statement : courtSchemaStatements()) {
        connection.execute(statement);
    }
    connection.commit();
}

}  // namespace

void createCourtDatabase(const QString& path) {
    createEmptyFile(path);
    try {
        createTables(path);
    } catch (...) {
        // The partly created file is removed before the error is passed on.
        QFile::remove(path);
        throw;
    }
}

}  // namespace albor::courtdb
