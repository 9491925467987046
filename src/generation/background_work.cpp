#include "generation/background_work.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <csignal>
#include <exception>
#include <memory>

#include "platform/process/termination.h"

namespace albor {

void runInBackground(const std::function<void()>& work) {
    std::exception_ptr failure;
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    thread->start();
    loop.exec();
    // The loop also ends when the program is asked to end: the work is asked to stop at its
    // next record and waited for while this thread goes on delivering what the work asks of
    // it (a row of the file list, a box), so that neither waits for the other.
    if (!thread->isFinished())
        process::requestStop(SIGTERM);
    while (!thread->wait(QDeadlineTimer(20)))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace albor
