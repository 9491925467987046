/*
 * Sets a control's Base palette role, the background of input widgets, to a given colour or to the
 * application palette's Button or Base colour.
 */
#include "platform/ui/qt/control_colours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace albor {
namespace {

void paintBackground(QWidget* control, QPalette::ColorRole source) {
    paintColour(control, QApplication::palette().color(source));
}

}  // namespace

void paintColour(QWidget* control, const QColor& colour) {
    // Works on a copy of the control's own palette, so its other roles keep their values.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, colour);
    control->setPalette(palette);
}

void paintButtonFace(QWidget* control) {
    paintBackground(control, QPalette::Button);
}

void paintWindowColour(QWidget* control) {
    paintBackground(control, QPalette::Base);
}

}  // namespace albor
