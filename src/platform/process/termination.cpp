#include "platform/process/termination.h"

#include <fcntl.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace albor::process {
namespace {

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free flag");
std::atomic<int> pending{0};
int wakeUp[2] = {-1, -1};  // written by the handler, read by the event loop

// Only async-signal-safe calls; errno is the interrupted code's.
extern "C" void onTerminationSignal(int signal) {
    const int savedErrno = errno;
    if (pending.exchange(signal) != 0)
        _exit(128 + signal);  // asked twice: the user wants out now
    if (wakeUp[1] >= 0) {
        const char byte = static_cast<char>(signal);
        [[maybe_unused]] const auto written = write(wakeUp[1], &byte, 1);
    }
    errno = savedErrno;
}

QString signalName(int signal) {
    switch (signal) {
        case SIGINT:
            return QStringLiteral("SIGINT");
        case SIGTERM:
            return QStringLiteral("SIGTERM");
        case SIGHUP:
            return QStringLiteral("SIGHUP");
        case SIGQUIT:
            return QStringLiteral("SIGQUIT");
        default:
            return QString::number(signal);
    }
}

}  // namespace

Interrupted::Interrupted(int signal)
    : Error(QStringLiteral("Operação interrompida pelo sinal %1.").arg(signalName(signal))),
      signal_(signal) {}

void takeTerminationSignals() {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // A closed terminal and a quit key end the program as cleanly as SIGTERM does.
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaction(signal, &action, nullptr);
}

void requestStop(int signal) {
    int none = 0;
    pending.compare_exchange_strong(none, signal);
}

int pendingTermination() {
    return pending.load();
}

void stopIfAsked() {
    if (const int signal = pending.load())
        throw Interrupted(signal);
}

void clearTermination() {
    pending.store(0);
}

void notifyTermination(QObject* context, std::function<void(int signal)> onSignal) {
    // Never inherited by a program started from here; a full pipe never blocks the handler.
    if (wakeUp[0] < 0 && pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context,
                     [onSignal = std::move(onSignal)] {
                         char byte = 0;
                         if (read(wakeUp[0], &byte, 1) == 1)
                             onSignal(static_cast<unsigned char>(byte));
                     });
}

}  // namespace albor::process
