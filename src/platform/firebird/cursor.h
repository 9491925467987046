#pragma once

#include <firebird/Interface.h>

#include <memory>
#include <vector>

#include "platform/firebird/prepared_statement.h"
#include "platform/value/value.h"

namespace albor::fb {

// The rows of one run of a query, fetched one at a time into the statement's row
// buffer. A statement without a cursor (EXECUTE PROCEDURE, RETURNING) gives its one
// row the same way. When the rows run out, or the cursor is closed, an own
// transaction commits.
class Cursor {
  public:
    // cursor is null for the single row a statement without a cursor left in the buffer.
    Cursor(std::shared_ptr<PreparedStatement> statement, Firebird::ITransaction* transaction,
           bool ownsTransaction, Firebird::IResultSet* cursor);
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    const ClientLibrary& library() const { return statement_->session().library(); }
    const std::vector<Column>& columns() const { return statement_->output().columns(); }
    const std::vector<Value>& row() const { return row_; }
    Firebird::ITransaction* transaction() const { return transaction_; }

    bool next();
    // Ends the cursor and commits an own transaction.
    void close();
    // The same where no error may escape: an own transaction that fails to commit is
    // rolled back.
    void endQuietly();

  private:
    bool fetch();
    void detachFromOwners();

    std::shared_ptr<PreparedStatement> statement_;
    Firebird::ITransaction* transaction_;
    bool ownsTransaction_;
    Firebird::IResultSet* cursor_;
    bool singleRowPending_;
    bool open_ = true;
    std::vector<Value> row_;
};

}  // namespace albor::fb
