#include "generation/background_work.h"

#include <QEventLoop>
#include <QThread>
#include <exception>
#include <memory>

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
    // The loop also ends when the program is asked to end: the work is waited for all the same.
    thread->wait();
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace albor
