#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/dataset/field_def.h"
#include "platform/value/value.h"

namespace albor {

// What a query gives a client dataset: its columns as fields and its rows.
struct FetchedData {
    std::vector<FieldDef> fields;
    std::vector<std::vector<Value>> rows;
};

// A statement prepared once and run many times with new parameters.
class PreparedCommand {
  public:
    virtual ~PreparedCommand() = default;
    virtual FetchedData fetch(const std::vector<Value>& parameters) = 0;
    virtual long execute(const std::vector<Value>& parameters) = 0;
};

// The database side of a client dataset: runs the statement that fills it and the
// statements that write its changes back. Statements take positional "?" parameters.
class Provider {
  public:
    virtual ~Provider() = default;

    virtual FetchedData fetch(const QString& sql, const std::vector<Value>& parameters) = 0;
    // Runs a statement without result; returns the rows it affected. Throws albor::Error
    // (with the database's text) when the database refuses it.
    virtual long execute(const QString& sql, const std::vector<Value>& parameters) = 0;
    // The statement prepared for runs with new parameters; by default each run goes
    // through fetch() or execute() with the text.
    virtual std::unique_ptr<PreparedCommand> prepare(const QString& sql);

    virtual bool inTransaction() const = 0;
    virtual void startTransaction() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;

    // A column name as the database gave it, quoted so that it is taken exactly.
    virtual QString quoteColumn(const QString& name) const;
    // A table name as the program writes it, quoted for the generated statements.
    virtual QString quoteTable(const QString& name) const;
};

}  // namespace albor
