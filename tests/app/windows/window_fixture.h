/*
 * Builds the main window TFrmPrincipalalbor for tests on a temporary Installation whose messages
 * are scripted, and records ending the program and opening a text file instead of doing either.
 * services() gathers these into PrincipalServices; a test may change its fields and hand it to
 * makeWindow, or to startedWindow, which also completes the installation, shows the window and
 * runs FormShow. control and click look up widgets by object name in the window made last, so a
 * window must be made before either is used.
 */
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <memory>
#include <vector>

#include "annexes/standard_catalogue.h"
#include "app/windows/principal.h"
#include "installation.h"
#include "support/scripted_imports.h"
#include "support/scripted_messages.h"

namespace albor::test {

// A main window on a temporary installation. Ending the program and opening an error log are
// recorded instead of done.
class WindowTest : public ::testing::Test {
  protected:
    // endProgram and openTextFile only append to endings and openedFiles for the test to inspect;
    // programFile points at albor8 in the installation folder, whose modification time the caption
    // reads.
    PrincipalServices services() {
        return {.messages = messages,
                .catalogue = standardCatalogue(),
                .imports = scriptedImports({}),
                .endProgram = [this](int status) { endings.push_back(status); },
                .openTextFile = [this](const QString& path) { openedFiles.push_back(path); },
                .programFile = installation.path() + QStringLiteral("albor8")};
    }

    TFrmPrincipalalbor& makeWindow(PrincipalServices with) {
        // Assigning to the unique_ptr destroys any earlier window, so a reference returned by an
        // earlier call must not be used after this.
        window_ = std::make_unique<TFrmPrincipalalbor>(std::move(with));
        return *window_;
    }
    TFrmPrincipalalbor& makeWindow() { return makeWindow(services()); }

    // A window shown on a complete installation, connected, with its entity list filled.
    TFrmPrincipalalbor& startedWindow(PrincipalServices with) {
        // complete() runs before the window is made, so the window's start finds the
        // installation's files and databases.
        installation.complete();
        TFrmPrincipalalbor& w = makeWindow(std::move(with));
        w.show();
        EXPECT_TRUE(w.FormShow());
        return w;
    }
    TFrmPrincipalalbor& startedWindow() { return startedWindow(services()); }

    // The window's control of that name.
    template <class Control>
    Control* control(const char* name) {
        // A missing control is reported as a nonfatal failure and null is returned.
        auto* found = window_->findChild<Control*>(QString::fromLatin1(name));
        if (!found)
            ADD_FAILURE() << "no control " << name;
        return found;
    }

    void click(const char* name) { control<QAbstractButton>(name)->click(); }

    static void leave(QWidget* control) {
        // The focus-out is sent straight to the control, so its leave handling runs synchronously,
        // as if the user had tabbed away.
        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(control, &focusOut);
    }

    static void press(QWidget* control, int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(control, &event);
    }

    // Declared before installation, because members are built in declaration order and
    // installation is built with messages.
    ScriptedMessages messages;
    Installation installation{messages};
    std::vector<int> endings;
    std::vector<QString> openedFiles;

  private:
    std::unique_ptr<TFrmPrincipalalbor> window_;
};

}  // namespace albor::test
