#include "platform/firebird/cancellable_call.h"

#include <ibase.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/process/termination.h"

namespace albor::fb {
namespace {

// The sessions with a call in progress. A session leaves before its call returns, and the
// call cannot return while the cancel holds the lock: a cancel never reaches an attachment
// that was detached.
class CallsInProgress {
  public:
    static CallsInProgress& instance() {
        // Never destroyed: a stop may come while the program's statics are destroyed.
        static auto* calls = new CallsInProgress;
        return *calls;
    }

    void add(Session* session) {
        const std::lock_guard lock(mutex_);
        sessions_.push_back(session);
    }

    void remove(Session* session) {
        const std::lock_guard lock(mutex_);
        if (const auto found = std::find(sessions_.begin(), sessions_.end(), session);
            found != sessions_.end())
            sessions_.erase(found);
    }

  private:
    CallsInProgress() {
        process::onStopAsked([this] { cancelAll(); });
    }

    void cancelAll() {
        const std::lock_guard lock(mutex_);
        for (Session* session : sessions_) {
            if (!session->attached())
                continue;
            // The session's own statuses belong to the thread of the call.
            Firebird::IStatus* raw = session->library().master->getStatus();
            Firebird::CheckStatusWrapper status(raw);
            session->attachment()->cancelOperation(&status, fb_cancel_raise);
            raw->dispose();
        }
    }

    std::mutex mutex_;
    std::vector<Session*> sessions_;
};

}  // namespace

CancellableCall::CancellableCall(Session& session) : session_(session) {
    CallsInProgress::instance().add(&session_);
    // After joining the list: a stop that came before the cancel went round is seen here.
    if (const int signal = process::pendingTermination()) {
        CallsInProgress::instance().remove(&session_);
        throw process::Interrupted(signal);
    }
}

CancellableCall::~CancellableCall() {
    CallsInProgress::instance().remove(&session_);
}

}  // namespace albor::fb
