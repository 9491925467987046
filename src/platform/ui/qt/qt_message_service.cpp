/*
 * Implements the message service with modal Qt boxes and Qt's folder and file pickers, all
 * parented to the application window.
 */
#include "platform/ui/qt/qt_message_service.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

#include "platform/ui/qt/message_box.h"

namespace albor::ui {

namespace {

std::optional<QString> chosen(const QString& path) {
    // The Qt pickers return an empty path when cancelled, which becomes no choice.
    if (path.isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(path);
}

// "Arquivo Orva (Orva.mdb)"
QString qtFilter(const FileFilter& filter) {
    return filter.description + QStringLiteral(" (") + filter.patterns.join(u' ') + u')';
}

}  // namespace

Button QtMessageService::show(const Message& message) {
    // Boxes not owned by the application get no parent window.
    QWidget* parent = message.owner == Owner::Application ? applicationWindow() : nullptr;
    const std::unique_ptr<QMessageBox> box = createMessageBox(message, parent);
    box->exec();
    return pressedButton(*box, message);
}

std::optional<QString> QtMessageService::pickFolder(const QString& title) {
    return chosen(QFileDialog::getExistingDirectory(applicationWindow(), title));
}

std::optional<QString> QtMessageService::pickFile(const QString& title, const FileFilter& filter) {
    return chosen(
        QFileDialog::getOpenFileName(applicationWindow(), title, QString(), qtFilter(filter)));
}

QWidget* QtMessageService::applicationWindow() const {
    // The QPointer reads null once the window that was set is destroyed, so the active window is
    // used again.
    return applicationWindow_ ? applicationWindow_.data() : QApplication::activeWindow();
}

}  // namespace albor::ui
