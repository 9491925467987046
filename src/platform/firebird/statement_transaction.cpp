/*
 * Chooses and guards the transaction a statement runs in. owned_ marks whether this object must
 * end it. Both commit and release clear owned_, so the destructor rolls back only an own
 * transaction that was left unfinished.
 */
#include "platform/firebird/statement_transaction.h"

#include "platform/firebird/quiet_release.h"

namespace albor::fb {

StatementTransaction::StatementTransaction(Session& session, Kind kind, Session::Access access)
    : session_(session),
      transaction_(kind == Kind::Own ? nullptr : session.explicitTransaction()),
      owned_(transaction_ == nullptr) {
    if (owned_)
        transaction_ = session.startTransaction(access);
}

StatementTransaction::~StatementTransaction() {
    if (owned_)
        quiet::rollback(session_.scratch(), transaction_);
}

void StatementTransaction::commit() {
    if (!owned_)
        return;
    transaction_->commit(session_.status());
    // If the commit throws, owned_ stays true and the destructor rolls back.
    transaction_ = nullptr;
    owned_ = false;
}

Firebird::ITransaction* StatementTransaction::release() {
    owned_ = false;
    return transaction_;
}

}  // namespace albor::fb
