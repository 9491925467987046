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
// Work on a closed connection gives the library's 335544324 "invalid database handle
// (no active connection)"; an error of this layer's own carries statusCode 0.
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
    // Empty: the platform's client library ("fbclient.dll", "libfbclient.so.2"). Each
    // library is loaded once and kept for the life of the process.
    QString clientLibrary;
};

// Values: Text QString (WIN1252, also for columns declared NONE; CHAR keeps its blank
// padding), Integer std::int64_t (SMALLINT, INTEGER, BIGINT), Decimal albor::Decimal with
// the column's scale (NUMERIC, DECIMAL), Double double, Date QDate, Time QTime,
// Timestamp QDateTime (local time), Blob QByteArray (binary blobs and CHAR/VARCHAR of
// character set OCTETS), TextBlob QString, Boolean bool; NULL is a null Value.
enum class ColumnType {
    Text,
    Integer,
    Decimal,
    Double,
    Date,
    Time,
    Timestamp,
    Blob,
    TextBlob,
    Boolean
};

struct Column {
    QString name;  // alias as the statement gives it
    ColumnType type;
    int size = 0;   // characters of CHAR/VARCHAR
    int scale = 0;  // fraction digits of NUMERIC/DECIMAL
    bool nullable = true;
};

class Connection;

// A forward-only result of a query. Columns are looked up by name without regard to case.
// Rows are fetched one at a time into one buffer. Once the rows run out, or after close(),
// next() returns false; so it does once the result has been ended by the end of its
// transaction, by closing the connection or by a new run of its statement.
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
// Parameters are positional ("?"), bound from Value (null, or an invalid date or time,
// binds NULL). Each value travels in its own type and the server converts it to the
// parameter's: a Decimal is rescaled exactly (half away from zero), text given for a
// number or date is read as Firebird reads a literal ("01.03.2012", " 42 "), and what
// does not convert fails with the server's DatabaseError. Text goes as WIN1252; a QString
// or QByteArray for a blob parameter becomes a blob.
class Statement {
  public:
    ~Statement();
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;

    int parameterCount() const;
    const std::vector<Column>& columns() const;  // empty for statements without a result
    // Runs a statement without a result set; returns the rows affected.
    // Ends a result of this statement that is still open.
    long execute(const std::vector<Value>& params = {});
    // Runs a query (or a selectable procedure); the result lives in the statement's
    // transaction and must be consumed before that transaction ends. A statement without
    // a cursor (EXECUTE PROCEDURE, INSERT ... RETURNING) gives its one row.
    ResultSet query(const std::vector<Value>& params = {});

    struct Impl;
    explicit Statement(std::unique_ptr<Impl>);

  private:
    std::unique_ptr<Impl> d_;
};

// One attachment (a local file through the embedded engine, or "server:path"), with
// connection character set WIN1252 and SQL dialect 3. Transactions are read committed,
// waiting on locks. Between startTransaction() and commit()/rollback() every statement
// runs in that transaction, and commit()/rollback() end its open results; otherwise each
// execute or query runs in a short transaction of its own that commits (for a query: when
// its rows run out, or its ResultSet is closed or destroyed). A plain SELECT's own
// transaction is read-only, which costs the server next to nothing; a selectable
// procedure that writes must run inside startTransaction(). Writing row by row pays one
// commit per row unless it runs inside startTransaction().
class Connection {
  public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Attaches to the database, closing a previous attachment first.
    void open(const ConnectionParams& params);
    // Creates a new database file (dialect 3, default character set WIN1252) and attaches to it.
    // Forced writes are off in the new file (it holds fixtures, demos or benchmarks).
    void create(const ConnectionParams& params, int pageSize = 8192);
    // Rolls back a transaction still open and ends open results; the connection's
    // statements fail with DatabaseError 335544324 from then on.
    void close();
    bool isOpen() const;
    const ConnectionParams& params() const;

    void startTransaction();
    // Without a transaction, commit() and rollback() do nothing.
    void commit();
    void rollback();
    bool inTransaction() const;

    Statement prepare(const QString& sql);
    // Statements prepared since the database was attached (the convenience calls below
    // prepare one each).
    int statementsPrepared() const;
    // Convenience: prepare and run once.
    long execute(const QString& sql, const std::vector<Value>& params = {});
    ResultSet query(const QString& sql, const std::vector<Value>& params = {});
    // DDL and other statements without parameters, in a transaction of their own even
    // while startTransaction() is in force.
    void executeImmediate(const QString& sql);
    // A whole script: statements ended by the current terminator (";" unless SET TERM
    // changes it), "--" and "/* */" comments, COMMIT lines; each statement commits.
    // Stops at the first statement that fails.
    void runScript(const QString& script);

    struct Impl;

  private:
    std::unique_ptr<Impl> d_;
};

}  // namespace albor::fb
