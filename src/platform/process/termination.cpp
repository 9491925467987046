#include "platform/process/termination.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace albor::process {
namespace {

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free flag");
std::atomic<int> pending{0};
int wakeUp[2] = {-1, -1};  // written by the handler, read by the event loop
// Written by the handler and by requestStop, read by the thread that runs the stop actions.
// One pipe per reader, so that neither takes the other's byte.
std::atomic<int> stopActionsWakeUp{-1};

// Safe in a signal handler: a full pipe drops the byte, a reader woken once is enough.
void wake(int fd, int signal) {
    if (fd < 0)
        return;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const auto written = write(fd, &byte, 1);
}

// Only async-signal-safe calls; errno is the interrupted code's.
extern "C" void onTerminationSignal(int signal) {
    const int savedErrno = errno;
    if (pending.exchange(signal) != 0)
        _exit(128 + signal);  // asked twice: the user wants out now
    wake(wakeUp[1], signal);
    wake(stopActionsWakeUp.load(), signal);
    errno = savedErrno;
}

// Never destroyed: the thread may still be woken while the program's statics are destroyed.
struct StopActions {
    std::mutex mutex;
    std::vector<std::function<void()>> all;
};
StopActions& stopActions() {
    static auto* actions = new StopActions;
    return *actions;
}

void runStopActions(int readEnd) {
    for (;;) {
        pollfd wait{readEnd, POLLIN, 0};
        if (poll(&wait, 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        char bytes[16];
        while (read(readEnd, bytes, sizeof bytes) > 0) {
        }
        StopActions& actions = stopActions();
        const std::lock_guard lock(actions.mutex);
        for (const auto& action : actions.all)
            action();
    }
}

void startStopActionsThread() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    // The signals go to the threads doing the work, never to this one: it inherits a mask
    // that blocks them.
    sigset_t termination, previous;
    sigemptyset(&termination);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaddset(&termination, signal);
    pthread_sigmask(SIG_BLOCK, &termination, &previous);
    std::thread(runStopActions, ends[0]).detach();
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    stopActionsWakeUp.store(ends[1]);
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
    if (pending.compare_exchange_strong(none, signal))
        wake(stopActionsWakeUp.load(), signal);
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

void onStopAsked(std::function<void()> cancel) {
    static std::once_flag started;
    std::call_once(started, startStopActionsThread);
    StopActions& actions = stopActions();
    const std::lock_guard lock(actions.mutex);
    actions.all.push_back(std::move(cancel));
}

void notifyTermination(QObject* context, std::function<void(int signal)> onSignal) {
    // Never inherited by a program started from here; a full pipe never blocks the handler.
    if (wakeUp[0] < 0 && pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [onSignal] {
        char byte = 0;
        if (read(wakeUp[0], &byte, 1) == 1)
            onSignal(static_cast<unsigned char>(byte));
    });
    // A signal that came before the pipe existed woke nobody.
    if (const int signal = pending.load())
        QMetaObject::invokeMethod(
            context, [onSignal, signal] { onSignal(signal); }, Qt::QueuedConnection);
}

}  // namespace albor::process
