#pragma once

#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace albor {

// Disables controls while a run writes files and gives each back what it had: enabled or
// not, and its colours. The choice controls are also painted in the button face meanwhile.
class ControlLock {
  public:
    // The painted controls are among the controls.
    void lock(const std::vector<QWidget*>& controls, const std::vector<QWidget*>& painted);
    void unlock();

  private:
    struct Saved {
        QPointer<QWidget> control;
        bool enabled;
        QPalette palette;
    };
    std::vector<Saved> saved_;
};

}  // namespace albor
