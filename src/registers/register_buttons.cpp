/*
 * Clearing both autoDefault and default means the button never takes over Enter, even after it has
 * had focus.
 */
#include "registers/register_buttons.h"

namespace albor {

QPushButton* registerButton(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace albor
