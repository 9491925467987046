#include "platform/firebird/session.h"

#include <ibase.h>

#include <algorithm>
#include <cerrno>

#include "platform/firebird/connection_parameters.h"
#include "platform/firebird/cursor.h"
#include "platform/firebird/database_error.h"
#include "platform/firebird/quiet_release.h"

namespace albor::fb {
namespace {

// Read committed seeing the latest committed version, waiting on locks.
const unsigned char kReadWrite[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                    isc_tpb_rec_version, isc_tpb_wait};
const unsigned char kReadOnly[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                   isc_tpb_rec_version, isc_tpb_wait};

// The engine's opener of its shared files (taken at attach and again at detach) retries its
// fstat while errno reads EINTR, whatever fstat returned: an errno left at EINTR by an earlier
// interrupted call (a termination signal during the event loop's wait) makes it spin for good.
void forgetInterruptedCall() {
    if (errno == EINTR)
        errno = 0;
}

}  // namespace

Session::Session(const ClientLibrary& library)
    : library_(library),
      raw_(library.master->getStatus()),
      status_(raw_),
      scratch_(library.master->getStatus()) {}

Session::~Session() {
    detach();
    scratch_->dispose();
    raw_->dispose();
}

void Session::connect(const ConnectionParams& params, std::optional<int> newDatabasePageSize) {
    const std::vector<unsigned char> block =
        connectionParameters(library_, &status_, params, newDatabasePageSize);
    const QByteArray path = params.database.toLocal8Bit();
    const auto length = static_cast<unsigned>(block.size());
    forgetInterruptedCall();
    attachment_ =
        newDatabasePageSize
            ? library_.provider->createDatabase(&status_, path.constData(), length, block.data())
            : library_.provider->attachDatabase(&status_, path.constData(), length, block.data());
}

Firebird::IAttachment* Session::attachment() const {
    if (!attachment_)
        throw notConnectedError();
    return attachment_;
}

Firebird::ITransaction* Session::startTransaction(Access access) {
    if (access == Access::ReadOnly) {
        return attachment()->startTransaction(&status_, sizeof kReadOnly, kReadOnly);
    }
    return attachment()->startTransaction(&status_, sizeof kReadWrite, kReadWrite);
}

void Session::startExplicit() {
    if (explicit_) {
        throw DatabaseError(QStringLiteral("A transaction is already active"), 0, 0);
    }
    explicit_ = startTransaction();
}

void Session::commitExplicit() {
    if (!explicit_)
        return;
    closeCursorsOf(explicit_);
    explicit_->commit(&status_);
    explicit_ = nullptr;
}

void Session::rollbackExplicit() {
    if (!explicit_)
        return;
    closeCursorsOf(explicit_);
    explicit_->rollback(&status_);
    explicit_ = nullptr;
}

void Session::add(Cursor* cursor) {
    cursors_.push_back(cursor);
}

void Session::remove(Cursor* cursor) {
    std::erase(cursors_, cursor);
}

void Session::closeCursorsOf(Firebird::ITransaction* transaction) {
    // Ending a cursor removes it from the list, so work on a copy.
    const std::vector<Cursor*> open = cursors_;
    for (Cursor* cursor : open) {
        if (!transaction || cursor->transaction() == transaction)
            cursor->endQuietly();
    }
}

void Session::detach() {
    if (!attachment_)
        return;
    closeCursorsOf(nullptr);
    quiet::rollback(scratch_, explicit_);
    forgetInterruptedCall();
    quiet::detach(scratch_, attachment_);
}

}  // namespace albor::fb
