#include "generation/forwarding.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

namespace albor {
namespace {

// Runs the call on the context's thread: at once when already there; otherwise waiting for it
// when the caller needs its result, queued behind the earlier calls when it does not.
template <class Call>
void onContextThread(QObject* context, Call call, bool wait) {
    if (QThread::currentThread() == context->thread()) {
        call();
        return;
    }
    QMetaObject::invokeMethod(context, call,
                              wait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

}  // namespace

void ForwardedFileList::clear() {
    onContextThread(
        context_, [this] { target_.clear(); }, true);
}

int ForwardedFileList::addRow(const QString& caption) {
    int row = -1;
    onContextThread(
        context_, [&] { row = target_.addRow(caption); }, true);
    return row;
}

void ForwardedFileList::completeRow(int row, const QString& lines, const QString& date,
                                    const QString& size, FileState state) {
    onContextThread(
        context_, [=, this] { target_.completeRow(row, lines, date, size, state); }, true);
}

void ForwardedFileList::failRow(int row, const QString& reason) {
    onContextThread(
        context_, [=, this] { target_.failRow(row, reason); }, true);
}

void ForwardedProgress::setFileMaximum(int maximum) {
    onContextThread(
        context_, [=, this] { target_.setFileMaximum(maximum); }, false);
}

void ForwardedProgress::stepFile() {
    onContextThread(
        context_, [this] { target_.stepFile(); }, false);
}

void ForwardedProgress::setRunMaximum(int maximum) {
    onContextThread(
        context_, [=, this] { target_.setRunMaximum(maximum); }, false);
}

void ForwardedProgress::stepRun() {
    onContextThread(
        context_, [this] { target_.stepRun(); }, false);
}

}  // namespace albor
