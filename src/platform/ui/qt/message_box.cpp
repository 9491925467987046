/*
 * Builds a modal Qt box from a platform Message and reads back which platform Button answered it.
 * Each platform button becomes a Qt standard button, so the clicked button is found by comparing
 * it with box.button() for each offered button.
 */
#include "platform/ui/qt/message_box.h"

#include <QPushButton>
#include <algorithm>

namespace albor::ui {

namespace {

QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
        case Icon::None:
            return QMessageBox::NoIcon;
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Error:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton qtButton(Button button) {
    switch (button) {
        case Button::Ok:
            return QMessageBox::Ok;
        case Button::Yes:
            return QMessageBox::Yes;
        case Button::YesToAll:
            return QMessageBox::YesToAll;
        case Button::No:
            return QMessageBox::No;
        case Button::Cancel:
            return QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

bool offers(const Message& message, Button button) {
    return std::find(message.buttons.begin(), message.buttons.end(), button) !=
           message.buttons.end();
}

Button closedWithoutButton(const Message& message) {
    // A box whose buttons carry captions answers Cancel when closed without one, whether Cancel is
    // offered or not. If none of the three is offered, the default button answers.
    if (!message.captions.isEmpty())
        return Button::Cancel;
    for (Button button : {Button::Cancel, Button::No, Button::Ok}) {
        if (offers(message, button))
            return button;
    }
    return message.defaultButton;
}

}  // namespace

QString displayText(const QString& text) {
    QString display = text;
    // The pair goes first; replacing lone carriage returns first would turn "a\r\nb" into two line
    // breaks.
    display.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    display.replace(u'\r', u'\n');
    return display;
}

std::unique_ptr<QMessageBox> createMessageBox(const Message& message, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(message.title);
    box->setTextFormat(Qt::PlainText);
    box->setText(displayText(message.text));
    box->setIcon(qtIcon(message.icon));
    if (!message.details.isEmpty())
        box->setDetailedText(displayText(message.details));
    for (std::size_t i = 0; i < message.buttons.size(); ++i) {
        QPushButton* added = box->addButton(qtButton(message.buttons[i]));
        // Yes-to-all gets a fixed Portuguese text with T as its shortcut; a caption at the same
        // position replaces it below.
        if (message.buttons[i] == Button::YesToAll)
            added->setText(QStringLiteral("Sim para &Todos"));
        // Captions pair with buttons by position and may be fewer: with three buttons and one
        // caption, only the first button is relabelled.
        if (i < static_cast<std::size_t>(message.captions.size())) {
            added->setText(message.captions[static_cast<qsizetype>(i)]);
            added->setCursor(Qt::PointingHandCursor);
        }
    }
    box->setDefaultButton(qtButton(message.defaultButton));
    return box;
}

Button pressedButton(const QMessageBox& box, const Message& message) {
    QAbstractButton* clicked = box.clickedButton();
    for (Button button : message.buttons) {
        if (clicked && box.button(qtButton(button)) == clicked)
            return button;
    }
    return closedWithoutButton(message);
}

}  // namespace albor::ui
