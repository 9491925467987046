#pragma once

#include <QPushButton>
#include <QString>

namespace albor {

// A button of a register window. It never becomes the window's default button, so Enter in
// a search edit searches instead of pressing a button.
QPushButton* registerButton(const QString& caption, QWidget* parent);

}  // namespace albor
