#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/ui/message_service.h"

namespace albor::ui {

// The message service of the desktop program: modal Qt boxes and the platform's pickers.
// Boxes owned by the application are modal to the application window (the active window
// until one is set).
class QtMessageService : public MessageService {
  public:
    void setApplicationWindow(QWidget* window) { applicationWindow_ = window; }

    Button show(const Message& message) override;
    std::optional<QString> pickFolder(const QString& title) override;
    std::optional<QString> pickFile(const QString& title, const FileFilter& filter) override;

  private:
    QWidget* applicationWindow() const;

    QPointer<QWidget> applicationWindow_;
};

}  // namespace albor::ui
