/*
 * Walks the rows of one query run. The constructor registers the cursor with its session and its
 * statement, and next() fetches and decodes one row at a time. close() and endQuietly() finish the
 * engine cursor, commit an owned transaction and deregister. Each ending first checks open_, so
 * the destructor after close() does nothing further.
 */
#include "platform/firebird/cursor.h"

#include "platform/firebird/cancellable_call.h"
#include "platform/firebird/quiet_release.h"

namespace albor::fb {

Cursor::Cursor(std::shared_ptr<PreparedStatement> statement, Firebird::ITransaction* transaction,
               bool ownsTransaction, Firebird::IResultSet* cursor)
    : statement_(std::move(statement)),
      transaction_(transaction),
      ownsTransaction_(ownsTransaction),
      cursor_(cursor),
      singleRowPending_(cursor == nullptr) {
    statement_->session().add(this);
    statement_->setOpenCursor(this);
}

Cursor::~Cursor() {
    endQuietly();
}

bool Cursor::next() {
    if (!open_)
        return false;
    if (fetch()) {
        statement_->output().decode(statement_->session(), transaction_, row_);
        return true;
    }
    // Running out of rows ends the cursor at once, committing an owned transaction before the
    // caller sees false.
    close();
    return false;
}

bool Cursor::fetch() {
    if (!cursor_) {
        // With no engine cursor the row is already in the buffer: the first call returns true and
        // every later one false.
        const bool pending = singleRowPending_;
        singleRowPending_ = false;
        return pending;
    }
    Session& session = statement_->session();
    // The first fetch of a sorted query does the whole sort.
    const CancellableCall call(session);
    return cursor_->fetchNext(session.status(), statement_->output().buffer()) ==
           Firebird::IStatus::RESULT_OK;
}

void Cursor::close() {
    if (!open_)
        return;
    Session& session = statement_->session();
    if (cursor_) {
        cursor_->close(session.status());
        cursor_ = nullptr;
    }
    if (ownsTransaction_) {
        transaction_->commit(session.status());
        // If the commit throws, open_ and ownsTransaction_ stay true, so the destructor's
        // endQuietly tries the commit again quietly.
        ownsTransaction_ = false;
    }
    detachFromOwners();
}

void Cursor::endQuietly() {
    if (!open_)
        return;
    Session& session = statement_->session();
    quiet::close(session.scratch(), cursor_);
    if (ownsTransaction_)
        quiet::commit(session.scratch(), transaction_);
    // Cleared whatever the quiet commit did, since the transaction is not touched again.
    ownsTransaction_ = false;
    detachFromOwners();
}

void Cursor::detachFromOwners() {
    open_ = false;
    // statement_ is kept, so the statement stays alive as long as the cursor object does.
    transaction_ = nullptr;
    statement_->session().remove(this);
    statement_->forgetCursor(this);
}

}  // namespace albor::fb
