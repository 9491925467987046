#pragma once

#include "platform/firebird/session.h"

namespace albor::fb {

// Marks a call into the engine that may run long (a statement executed, a row fetched) for
// the span of the guard: a stop asked meanwhile cancels it from the thread that takes stop
// requests, and the call fails with the engine's "operation was cancelled", which
// translatingErrors turns into process::Interrupted. A stop asked before throws at once.
class CancellableCall {
  public:
    explicit CancellableCall(Session& session);
    ~CancellableCall();
    CancellableCall(const CancellableCall&) = delete;
    CancellableCall& operator=(const CancellableCall&) = delete;

  private:
    Session& session_;
};

}  // namespace albor::fb
