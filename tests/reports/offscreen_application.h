#pragma once

#include <QApplication>

namespace albor::test {

// The one application object of the report window tests, on the offscreen platform unless
// another is asked for.
inline QApplication& application() {
    static int argc = 1;
    static char name[] = "report_window_tests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static auto* app = new QApplication(argc, argv);  // never destroyed, as Qt wants it
    return *app;
}

}  // namespace albor::test
