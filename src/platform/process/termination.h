#pragma once

#include <QObject>
#include <functional>

#include "platform/errors/error.h"

namespace albor::process {

// Long work stopped by a termination signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT) or by the user
// ending the program: the file being written is given up, the databases are detached, and the
// program ends (the command line with 128 + the signal's number).
class Interrupted : public Error {
  public:
    explicit Interrupted(int signal);
    int signal() const { return signal_; }
    int exitStatus() const { return 128 + signal_; }

  private:
    int signal_;
};

// Takes SIGINT, SIGTERM, SIGHUP and SIGQUIT from here on (also from a database engine that
// installed its own handlers on attach): the first one asks the work to stop at its next
// record; a second one ends the program at once. The partial file is never under its final
// name either way.
void takeTerminationSignals();

// Asks the work to stop at its next record as that signal would, unless a signal already did.
void requestStop(int signal);

// The signal that asked to stop, 0 when none did.
int pendingTermination();
// Throws Interrupted when a termination signal came; called between records.
void stopIfAsked();
// Forgets a signal that was dealt with.
void clearTermination();

// Calls `cancel` on a thread of its own each time a stop is asked (a termination signal, or
// requestStop): work blocked in a long call that looks at no flag (a database statement) is cut
// short there. Kept for the life of the program; `cancel` must be safe to call from any thread.
void onStopAsked(std::function<void()> cancel);

// Calls `onSignal` on the thread of `context`'s event loop when a termination signal comes (or
// came already), so that an idle window program can end itself cleanly.
void notifyTermination(QObject* context, std::function<void(int signal)> onSignal);

}  // namespace albor::process
