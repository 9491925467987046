/*
 * Adapters that make each call on their target on the thread of a QObject context, so that work on
 * another thread can drive the window's list, bars, boxes and wait window. Calls that return a
 * value or change the list or windows wait for the context thread to run them. Progress calls are
 * only queued, and Qt delivers queued calls to one object in the order they were posted.
 */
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
    // When already on the context's thread the call is made directly, because a blocking queued
    // call from a thread to itself would deadlock.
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
    // The blocking call guarantees the lambda has run, and set the row, before the return.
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

// Captured by value: the caller does not wait, so references to its locals could be gone by the
// time the call runs.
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

ui::Button ForwardedMessages::show(const ui::Message& message) {
    // Overwritten by the target's answer once the box is closed.
    ui::Button answer = ui::Button::Ok;
    onContextThread(
        context_, [&] { answer = target_.show(message); }, true);
    return answer;
}

std::optional<QString> ForwardedMessages::pickFolder(const QString& title) {
    std::optional<QString> folder;
    onContextThread(
        context_, [&] { folder = target_.pickFolder(title); }, true);
    return folder;
}

std::optional<QString> ForwardedMessages::pickFile(const QString& title,
                                                   const ui::FileFilter& filter) {
    std::optional<QString> file;
    onContextThread(
        context_, [&] { file = target_.pickFile(title, filter); }, true);
    return file;
}

void ForwardedWaitWindow::show(const QString& title) {
    onContextThread(
        context_, [=, this] { target_.show(title); }, true);
}

void ForwardedWaitWindow::hide() {
    onContextThread(
        context_, [this] { target_.hide(); }, true);
}

}  // namespace albor
