#pragma once

class QColor;
class QWidget;

namespace albor {

// The two background colours of input controls: the button face of a control that cannot be
// changed now, the window colour of one that can (the application palette's Button and Base).
void paintButtonFace(QWidget* control);
void paintWindowColour(QWidget* control);
// A background of the window's own choosing.
void paintColour(QWidget* control, const QColor& colour);

}  // namespace albor
