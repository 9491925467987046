#pragma once

#include <QCoreApplication>
#include <cstdlib>
#include <functional>

#include "errors/debugger.h"
#include "platform/ui/message_service.h"

namespace albor {

// What the error handlers need from the program around them.
struct ErrorReportServices {
    ui::MessageService& messages;
    // Ends the program (a deadlock leaves the user's work in an unknown state): by default,
    // leaves the event loop.
    std::function<void()> endProgram = [] { QCoreApplication::exit(EXIT_FAILURE); };
    // Lets the window handle what is pending before a box that precedes the program's end.
    std::function<void()> processPendingEvents = [] { QCoreApplication::processEvents(); };
    std::function<bool()> debuggerAttached = isDebuggerAttached;
};

}  // namespace albor
