/*
 * Builds the wait window as a frameless tool window kept on top, with a reload icon beside
 * "Aguarde...", sized to its contents and centred on the primary screen. QtWaitWindow creates a
 * new window on each show and destroys it on hide.
 */
#include "platform/ui/qt/aguarde_vista.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>

namespace albor::ui {

namespace {

// About 86% opaque.
constexpr double kOpacity = 220.0 / 255.0;

}  // namespace

TfrmAguardeVista::TfrmAguardeVista(const QString& title)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint),
      message(new QLabel(QStringLiteral("Aguarde..."), this)) {
    setObjectName(QStringLiteral("frmAguardeVista"));
    setWindowTitle(title);
    setWindowOpacity(kOpacity);
    auto* image = new QLabel(this);
    image->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(image);
    layout->addWidget(message);
    // The size must be final before centring, because the move uses the window's own rect; without
    // a primary screen the window is not moved.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void QtWaitWindow::show(const QString& title) {
    // Showing again replaces any window still shown, and the unique_ptr destroys it.
    window_ = std::make_unique<TfrmAguardeVista>(title);
    window_->show();
    // Lets the window paint at once, before the work that follows takes the thread.
    QApplication::processEvents();
}

void QtWaitWindow::hide() {
    window_.reset();
}

}  // namespace albor::ui
