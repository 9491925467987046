/*
 * Wraps one Qt ODBC connection registered under a fresh name, removed again by the destructor.
 * Every call fetches the registered handle by name, checks it is open and turns a Qt failure into
 * OdbcError naming the open file. Prepared queries are shared with their Statement and tracked
 * weakly, so close() can end the live ones before disconnecting.
 */
#include "platform/odbc/connection.h"

#include <QSqlDatabase>
#include <atomic>

#include "platform/odbc/connection_string.h"
#include "platform/odbc/odbc_error.h"

namespace albor::odbc {

namespace {

QString uniqueConnectionName() {
    // An atomic counter keeps names distinct when connections are built on several threads.
    static std::atomic<int> counter{0};
    return QStringLiteral("albor-odbc-%1").arg(++counter);
}

// The registered connection, looked up per use: a copy kept alive would make its removal
// in the destructor complain that it is still in use.
QSqlDatabase database(const QString& name) {
    // false: fetching must not open the connection, so isOpen() reflects only what open() did.
    return QSqlDatabase::database(name, false);
}

}  // namespace

Connection::Connection() : name_(uniqueConnectionName()) {
    QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
}

Connection::~Connection() {
    close();
    QSqlDatabase::removeDatabase(name_);
}

void Connection::open(const QString& databasePath) {
    // Closing first ends the previous file's statements and clears its path, so a failed open
    // leaves the connection closed with an empty path.
    close();
    QSqlDatabase db = database(name_);
    db.setDatabaseName(connectionString(databasePath));
    if (!db.open()) {
        throw odbcError(db.lastError(), databasePath);
    }
    databasePath_ = databasePath;
}

void Connection::close() {
    endStatements();
    database(name_).close();
    databasePath_.clear();
}

bool Connection::isOpen() const {
    return database(name_).isOpen();
}

void Connection::startTransaction() {
    requireOpen();
    QSqlDatabase db = database(name_);
    if (!db.transaction()) {
        throw odbcError(db.lastError(), databasePath_);
    }
}

void Connection::commit() {
    requireOpen();
    QSqlDatabase db = database(name_);
    if (!db.commit()) {
        throw odbcError(db.lastError(), databasePath_);
    }
}

void Connection::rollback() {
    requireOpen();
    QSqlDatabase db = database(name_);
    if (!db.rollback()) {
        throw odbcError(db.lastError(), databasePath_);
    }
}

Statement Connection::prepare(const QString& sql) {
    requireOpen();
    auto query = std::make_shared<QSqlQuery>(database(name_));
    query->setForwardOnly(true);
    // Numbers come as the driver's text so that decimals stay exact (see fetchedValue).
    query->setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!query->prepare(sql)) {
        throw odbcError(query->lastError(), databasePath_);
    }
    // Expired entries are pruned on each prepare, so the list grows only with statements still
    // held somewhere.
    std::erase_if(statements_, [](const auto& statement) { return statement.expired(); });
    statements_.push_back(query);
    return Statement(std::move(query), databasePath_);
}

int Connection::execute(const QString& sql, const std::vector<Value>& params) {
    return prepare(sql).execute(params);
}

void Connection::requireOpen() const {
    if (!isOpen()) {
        throw notOpenError();
    }
}

void Connection::endStatements() {
    for (const auto& statement : statements_) {
        if (const auto query = statement.lock()) {
            *query = QSqlQuery();  // frees the driver's statement
        }
    }
    statements_.clear();
}

}  // namespace albor::odbc
