#include "platform/firebird/transaction_scope.h"

namespace albor::fb {

TransactionScope::TransactionScope(Connection& connection) : connection_(connection) {
    if (!connection_.inTransaction())
        connection_.startTransaction();
}

TransactionScope::~TransactionScope() {
    if (ended_ || !connection_.inTransaction())
        return;
    try {
        connection_.rollback();
    } catch (...) {
        // The error that ended the save is the one to report.
    }
}

void TransactionScope::commit() {
    connection_.commit();
    ended_ = true;
}

void TransactionScope::rollback() {
    connection_.rollback();
    ended_ = true;
}

}  // namespace albor::fb
