/*
 * Ends library objects without letting any error escape. Each call goes through a
 * CheckStatusWrapper on the caller's scratch status, which records errors instead of throwing.
 * When an orderly end fails, the object is released directly. Pointers are taken by reference and
 * set to null, so a second call on the same pointer does nothing.
 */
#include "platform/firebird/quiet_release.h"

namespace albor::fb::quiet {
namespace {

using Firebird::CheckStatusWrapper;
using Firebird::IStatus;

// Calls the object's ending method (which releases it on success); on failure
// releases it directly.
template <class Interface, class End>
bool tryEnd(IStatus* scratch, Interface*& object, End endMethod) {
    CheckStatusWrapper status(scratch);
    (object->*endMethod)(&status);
    // A failed end leaves the object alive, so the caller must still release it.
    if (status.getState() & IStatus::STATE_ERRORS)
        return false;
    object = nullptr;
    return true;
}

template <class Interface, class End>
void end(IStatus* scratch, Interface*& object, End endMethod) {
    // A null pointer returns at once, which keeps repeated clean-up harmless.
    if (!object)
        return;
    if (!tryEnd(scratch, object, endMethod))
        object->release();
    object = nullptr;
}

}  // namespace

void close(IStatus* scratch, Firebird::IResultSet*& cursor) {
    end(scratch, cursor, &Firebird::IResultSet::close<CheckStatusWrapper>);
}

void cancel(IStatus* scratch, Firebird::IBlob*& blob) {
    end(scratch, blob, &Firebird::IBlob::cancel<CheckStatusWrapper>);
}

void free(IStatus* scratch, Firebird::IStatement*& statement) {
    end(scratch, statement, &Firebird::IStatement::free<CheckStatusWrapper>);
}

void rollback(IStatus* scratch, Firebird::ITransaction*& transaction) {
    end(scratch, transaction, &Firebird::ITransaction::rollback<CheckStatusWrapper>);
}

void commit(IStatus* scratch, Firebird::ITransaction*& transaction) {
    if (!transaction)
        return;
    if (tryEnd(scratch, transaction, &Firebird::ITransaction::commit<CheckStatusWrapper>))
        return;
    // After a failed commit the transaction is still open; the rollback ends it, or releases it if
    // that also fails.
    rollback(scratch, transaction);
}

void detach(IStatus* scratch, Firebird::IAttachment*& attachment) {
    end(scratch, attachment, &Firebird::IAttachment::detach<CheckStatusWrapper>);
}

}  // namespace albor::fb::quiet
