#pragma once

#include <QWidget>
#include <memory>

#include "platform/ui/wait_window.h"

class QLabel;

namespace albor::ui {

// The wait window: small, borderless, slightly transparent, centred on the screen, with an
// image and "Aguarde...". Its title names the work in progress.
class TfrmAguardeVista : public QWidget {
  public:
    explicit TfrmAguardeVista(const QString& title);
    QLabel* message;
};

// Creates the wait window when shown and frees it when hidden; it is never modal.
class QtWaitWindow final : public WaitWindow {
  public:
    void show(const QString& title) override;
    void hide() override;

  private:
    std::unique_ptr<TfrmAguardeVista> window_;
};

}  // namespace albor::ui
