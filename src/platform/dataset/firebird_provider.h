#pragma once

#include "platform/dataset/provider.h"
#include "platform/firebird/firebird.h"

namespace albor {

// A provider over one attachment to a Firebird database. The connection must outlive it.
class FirebirdProvider : public Provider {
  public:
    explicit FirebirdProvider(fb::Connection& connection) : connection_(connection) {}

    FetchedData fetch(const QString& sql, const std::vector<Value>& parameters) override;
    long execute(const QString& sql, const std::vector<Value>& parameters) override;
    std::unique_ptr<PreparedCommand> prepare(const QString& sql) override;
    bool inTransaction() const override { return connection_.inTransaction(); }
    void startTransaction() override { connection_.startTransaction(); }
    void commit() override { connection_.commit(); }
    void rollback() override { connection_.rollback(); }
    // Unquoted names are upper case in the catalogue, so "albor_obra" becomes "ALBOR_OBRA".
    QString quoteTable(const QString& name) const override;

  private:
    fb::Connection& connection_;
};

// The field a column of a Firebird result becomes (NOT NULL columns are required).
FieldDef fieldForColumn(const fb::Column& column);

}  // namespace albor
