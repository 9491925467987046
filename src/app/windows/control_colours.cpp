/*
 * Recolours a control's Base role, the background of text fields and lists, with a role taken from
 * the application palette.
 */
#include "app/windows/control_colours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace albor {
namespace {

void paintBackground(QWidget* control, QPalette::ColorRole source) {
    QPalette palette = control->palette();
    // Only Base changes; the control's other palette roles keep their values.
    palette.setColor(QPalette::Base, QApplication::palette().color(source));
    control->setPalette(palette);
}

}  // namespace

void paintButtonFace(QWidget* control) {
    paintBackground(control, QPalette::Button);
}

void paintWindowColour(QWidget* control) {
    paintBackground(control, QPalette::Base);
}

}  // namespace albor
