/*
 * Moves a whole blob in or out through a Session's attachment in segments of at most 65535 bytes.
 * OpenBlob holds each opened blob so that an exception while segments are moving leads to the blob
 * being cancelled. A completed pass closes the blob explicitly.
 */
#include "platform/firebird/blob_io.h"

#include <algorithm>

#include "platform/firebird/quiet_release.h"

namespace albor::fb {
namespace {

// The largest segment a blob call moves.
constexpr unsigned kSegmentBytes = 65535;

// Cancels a blob that a failure left open.
class OpenBlob {
  public:
    OpenBlob(Session& session, Firebird::IBlob* blob) : session_(session), blob_(blob) {}
    // Runs on every exit, including the successful ones; after close() the pointer it passes is
    // null.
    ~OpenBlob() { quiet::cancel(session_.scratch(), blob_); }
    OpenBlob(const OpenBlob&) = delete;
    OpenBlob& operator=(const OpenBlob&) = delete;

    Firebird::IBlob* operator->() const { return blob_; }
    void close() {
        // blob_ is cleared only after close returns, so a close that throws still leaves the blob
        // for the destructor to cancel.
        blob_->close(session_.status());
        blob_ = nullptr;
    }

  private:
    Session& session_;
    Firebird::IBlob* blob_;
};

}  // namespace

QByteArray readBlob(Session& session, Firebird::ITransaction* transaction, ISC_QUAD id) {
    OpenBlob blob(session,
                  session.attachment()->openBlob(session.status(), transaction, &id, 0, nullptr));
    QByteArray bytes;
    // Each pass grows the array by a full segment, reads into the new space and cuts back to the
    // bytes received. The loop ends only on RESULT_NO_DATA.
    for (;;) {
        const qsizetype used = bytes.size();
        bytes.resize(used + kSegmentBytes);
        unsigned got = 0;
        const int result =
            blob->getSegment(session.status(), kSegmentBytes, bytes.data() + used, &got);
        bytes.resize(used + got);
        if (result == Firebird::IStatus::RESULT_NO_DATA)
            break;
    }
    blob.close();
    return bytes;
}

ISC_QUAD writeBlob(Session& session, Firebird::ITransaction* transaction, const QByteArray& bytes) {
    ISC_QUAD id{};
    OpenBlob blob(session,
                  session.attachment()->createBlob(session.status(), transaction, &id, 0, nullptr));
    // Writes in full segments plus a shorter last one: 150000 bytes go as 65535, 65535 and 18930.
    // An empty array writes no segment and leaves an empty blob.
    for (qsizetype at = 0; at < bytes.size(); at += kSegmentBytes) {
        const auto length =
            static_cast<unsigned>(std::min<qsizetype>(kSegmentBytes, bytes.size() - at));
        blob->putSegment(session.status(), length, bytes.constData() + at);
    }
    blob.close();
    // createBlob filled the id in, and it is returned only once the blob has been closed.
    return id;
}

}  // namespace albor::fb
