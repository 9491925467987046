#pragma once

#include <functional>

namespace albor {

// The application-wide exception handler is installed by the window layer, which is not
// part of the core; it registers here how to install it. The installer must do nothing
// when the handler is already installed.
void setExceptionHandlerInstaller(std::function<void()> installer);

// Runs the registered installer, if any.
void installExceptionHandler();

}  // namespace albor
