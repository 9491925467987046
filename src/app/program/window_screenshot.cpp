/*
 * Opens one window by name, takes a picture of it and ends the program. A fixed table maps each
 * name to the `RegisterWindows` member that opens it. For pick lists, the table also holds a step
 * to run on the opened window. Before calling the opener, `openForScreenshot` queues a zero-delay
 * timer, so the queued action runs inside the modal window's own event loop. That action grabs the
 * active modal widget, saves a PNG and exits with a status. When a follow-up step exists, the save
 * is queued again before the step runs, so the picture shows what the step opened.
 */
#include "app/program/window_screenshot.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "errors/exception_handler.h"
#include "registers/register_window.h"

namespace albor {
namespace {

// Exit status used both when no modal window is up and when the PNG cannot be written; a
// successful save exits with EXIT_SUCCESS.
constexpr int kScreenshotFailed = 3;

// What is done on the window once it is open, before the picture.
using Then = std::function<void(QWidget& opened)>;

struct ScreenshotWindow {
    const char* name;
    // Pointer to member that names which opener of `RegisterWindows` to call; it is applied with
    // `.*` at open time.
    WindowOpener RegisterWindows::*opener;
    Then then = {};
};

// Only a `RegisterWindow` gets the search-button click; for any other window the step does
// nothing, and the picture shows that window alone.
void openPickList(QWidget& opened) {
    if (auto* window = qobject_cast<RegisterWindow*>(&opened))
        window->locempresaClick();
}

// `openForScreenshot` stops at the first entry whose name matches. The last three entries open a
// register window and then press its search button, so the picture shows the pick list.
const ScreenshotWindow kWindows[] = {
    {"TFrmClassRec", &RegisterWindows::classRec},
    {"TFrmDeducao", &RegisterWindows::deducao},
    {"TFrmImpOrva", &RegisterWindows::impOrva},
    {"TFrmUnidadeOrcam", &RegisterWindows::unidadeOrcam},
    {"TFrmFundos", &RegisterWindows::fundos},
    {"TFrmEntidade", &RegisterWindows::entidade},
    {"TFrmCadObra", &RegisterWindows::cadObra},
    {"TFrmContratoObra", &RegisterWindows::contratoObra},
    {"TFrmAcompObra", &RegisterWindows::acompObra},
    {"TFrmAditObra", &RegisterWindows::aditObra},
    {"TFrmModelo23", &RegisterWindows::modelo23},
    {"TFrmLocEmpresa", &RegisterWindows::cadObra, openPickList},
    {"TFrmLocObra", &RegisterWindows::contratoObra, openPickList},
    {"TFrmLocContObra", &RegisterWindows::acompObra, openPickList},
};

// The modal window on top, once what its showing posted (layouts, the grid's columns) is done.
QWidget* shownModalWindow() {
    // Delivers the posted events first and then whatever they queued in turn, so the grab sees
    // finished layouts.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return QApplication::activeModalWidget();
}

void saveAndEnd(const QString& file) {
    QWidget* window = shownModalWindow();
    // A null window, when nothing modal is up, counts the same as a failed save.
    const bool saved = window && window->grab().save(file, "PNG");
    if (!saved)
        QTextStream(stderr) << "não foi possível gravar " << file << '\n';
    QCoreApplication::exit(saved ? EXIT_SUCCESS : kScreenshotFailed);
}

// Runs once the next modal loop is running.
void whenOpen(std::function<void()> action) {
    // A zero-delay timer fires only when control reaches an event loop. The window's `exec` starts
    // such a loop, so the action runs with the window up.
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [action = std::move(action)] { guarded(action); });
}

}  // namespace

// Names are listed in table order.
QStringList screenshotWindowNames() {
    QStringList names;
    for (const ScreenshotWindow& window : kWindows)
        names << QString::fromLatin1(window.name);
    return names;
}

void openForScreenshot(TFrmPrincipalalbor& owner, const RegisterWindows& windows,
                       const QString& name, const QString& file) {
    for (const ScreenshotWindow& window : kWindows) {
        if (name != QLatin1String(window.name))
            continue;
        // The lambda keeps its own copy of the step, since it runs after the loop has moved on.
        const Then then = window.then;
        // The action must be queued before the opener is called, because the opener blocks in
        // `exec` until the window closes.
        whenOpen([then, file] {
            if (!then) {
                saveAndEnd(file);
                return;
            }
            QWidget* opened = shownModalWindow();
            // Queued before the step runs, so that if the step opens another modal window (the
            // pick list), the save runs inside that window's loop and grabs it.
            whenOpen([file] { saveAndEnd(file); });
            if (opened)
                then(*opened);
        });
        (windows.*window.opener)(owner);
        // An unknown name opens nothing and saves nothing.
        return;
    }
}

}  // namespace albor
