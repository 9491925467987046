#pragma once

// Access to the product's Firebird databases through the client library's
// object interface, loaded at run time. Text crosses this edge as WIN1252.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/errors/error.h"
#include "platform/value/value.h"

namespace albor::fb {

// An error reported by the client library or the server. statusCode is the first
// code of the status vector (335544344 for a file that cannot be opened,
// 335544569 for a dynamic SQL error); message() is the library's formatted text.
class DatabaseError : public Error {
public:
    DatabaseError(QString message, long statusCode, int sqlCode)
        : Error(std::move(message)), statusCode_(statusCode), sqlCode_(sqlCode) {}
    long statusCode() const { return statusCode_; }
    int sqlCode() const { return sqlCode_; }

private:
    long statusCode_;
    int sqlCode_;
};

// The client library could not be loaded (file missing or without the interface).
class ClientLibraryMissing : public Error {
public:
    using Error::Error;
};

struct ConnectionParams {
    QString database;  // a local file (embedded engine) or "server:path"
    QString user = QStringLiteral("ZVTVORM8");
    QString password = QStringLiteral("wqlt");
    QString clientLibrary;  // empty: the platform's client library
};

enum class ColumnType { Text, Integer, Decimal, Double, Date, Time, Timestamp, Blob, TextBlob, Boolean };

struct Column {
    QString name;  // alias as the statement gives it
    ColumnType type;
    int size = 0;   // characters of CHAR/VARCHAR
    int scale = 0;  // fraction digits of NUMERIC/DECIMAL
    bool nullable = true;
};

class Connection;

// A forward-only result of a query. Columns are looked up by name without regard to case.
class ResultSet {
public:
    ~ResultSet();
    ResultSet(ResultSet&&) noexcept;
    ResultSet& operator=(ResultSet&&) noexcept;

    const std::vector<Column>& columns() const;
    int columnIndex(const QString& name) const;  // -1 when absent
    bool next();                                 // false at the end
    const Value& value(int column) const;
    const Value& value(const QString& name) const;  // throws DatasetError when absent
    std::vector<Value> row() const;
    void close();

    struct Impl;
    explicit ResultSet(std::unique_ptr<Impl>);

private:
    std::unique_ptr<Impl> d_;
};

// A prepared statement: prepare once, execute many times with new parameters.
// Parameters are positional ("?"), bound from Value (null binds NULL).
class Statement {
public:
    ~Statement();
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;

    int parameterCount() const;
    const std::vector<Column>& columns() const;  // empty for statements without a result
    // Runs a statement without a result set; returns the rows affected.
    long execute(const std::vector<Value>& params = {});
    // Runs a query (or a selectable procedure); the result lives in the statement's
    // transaction and must be consumed before that transaction ends.
    ResultSet query(const std::vector<Value>& params = {});

    struct Impl;
    explicit Statement(std::unique_ptr<Impl>);

private:
    std::unique_ptr<Impl> d_;
};

// One attachment. Transactions are read committed, waiting on locks. Between
// startTransaction() and commit()/rollback() every statement runs in that transaction;
// otherwise each execute or query runs in a short transaction of its own that commits
// (for a query: when its ResultSet is closed or destroyed).
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void open(const ConnectionParams& params);
    // Creates a new database file (dialect 3, default character set WIN1252) and attaches to it.
    void create(const ConnectionParams& params, int pageSize = 8192);
    void close();
    bool isOpen() const;
    const ConnectionParams& params() const;

    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

    Statement prepare(const QString& sql);
    // Convenience: prepare and run once.
    long execute(const QString& sql, const std::vector<Value>& params = {});
    ResultSet query(const QString& sql, const std::vector<Value>& params = {});
    // DDL and other statements without parameters, in a transaction of their own.
    void executeImmediate(const QString& sql);
    // A whole script: statements ended by the current terminator (";" unless SET TERM
    // changes it), "--" and "/* */" comments, COMMIT lines; each statement commits.
    void runScript(const QString& script);

    struct Impl;

private:
    std::unique_ptr<Impl> d_;
};

}  // namespace albor::fb
