#pragma once

#include <QString>

namespace albor::ui {

// The small window that tells the user to wait while a long import runs; it is not modal.
class WaitWindow {
  public:
    virtual ~WaitWindow() = default;
    virtual void show(const QString& title) = 0;
    virtual void hide() = 0;
};

// For work nobody watches.
class NoWaitWindow final : public WaitWindow {
  public:
    void show(const QString&) override {}
    void hide() override {}
};

// Keeps the wait window on screen for one scope, however the scope ends.
class ShownWaitWindow {
  public:
    ShownWaitWindow(WaitWindow& window, const QString& title) : window_(window) {
        window_.show(title);
    }
    ~ShownWaitWindow() { window_.hide(); }
    ShownWaitWindow(const ShownWaitWindow&) = delete;
    ShownWaitWindow& operator=(const ShownWaitWindow&) = delete;

  private:
    WaitWindow& window_;
};

}  // namespace albor::ui
