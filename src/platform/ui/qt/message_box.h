#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>

#include "platform/ui/message_service.h"

class QWidget;

namespace albor::ui {

// The text as a box displays it: each carriage return (alone or before a line feed) is a
// line break.
QString displayText(const QString& text);

// A Qt box showing the message as plain text (never as rich text), with its exact title,
// icon, buttons and default button.
std::unique_ptr<QMessageBox> createMessageBox(const Message& message, QWidget* parent);

// The button the user pressed in a box made by createMessageBox. A box closed without a
// button (window manager) answers Cancel, No or Ok, the first of them it offers.
Button pressedButton(const QMessageBox& box, const Message& message);

}  // namespace albor::ui
