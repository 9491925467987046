/*
 * Saves each control's enabled flag and palette, then paints and disables the controls; `unlock`
 * restores both and forgets the saved values.
 */
#include "app/windows/control_lock.h"

#include "platform/ui/qt/control_colours.h"

namespace albor {

void ControlLock::lock(const std::vector<QWidget*>& controls,
                       const std::vector<QWidget*>& painted) {
    // Restores any earlier lock first, so locking twice never saves an already-disabled state as
    // the one to return to.
    unlock();
    for (QWidget* control : controls)
        saved_.push_back({control, control->isEnabled(), control->palette()});
    for (QWidget* control : painted)
        paintButtonFace(control);
    for (QWidget* control : controls)
        control->setEnabled(false);
}

void ControlLock::unlock() {
    for (const Saved& saved : saved_) {
        // The `QPointer` is null when the control was deleted meanwhile, so that control is
        // skipped.
        if (!saved.control)
            continue;
        saved.control->setPalette(saved.palette);
        saved.control->setEnabled(saved.enabled);
    }
    saved_.clear();
}

}  // namespace albor
