#include "courtdb/court_transaction.h"

#include "courtdb/court_database.h"
#include "platform/errors/error.h"
#include "platform/process/termination.h"

namespace albor::courtdb {

CourtTransaction::CourtTransaction(CourtDatabase& db) : db_(db) {
    db_.connection().startTransaction();
}

CourtTransaction::~CourtTransaction() {
    if (!open_)
        return;
    rollback();
}

// A commit that fails leaves the transaction open for the destructor to roll back, and so does
// a stop asked before it: the import is given up whole.
void CourtTransaction::commit() {
    process::stopIfAsked();
    db_.connection().commit();
    open_ = false;
}

// An engine that has undone the transaction itself refuses the rollback: there is nothing
// left to undo, and the connection is ended so that no later statement runs in a state the
// driver no longer knows.
void CourtTransaction::rollback() {
    open_ = false;
    try {
        db_.connection().rollback();
    } catch (const Error&) {
        db_.connection().close();
    }
}

}  // namespace albor::courtdb
