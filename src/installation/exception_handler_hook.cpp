/*
 * Keeps one process-wide installer that the window layer registers and the core runs on demand;
 * with none registered, installing does nothing.
 */
#include "installation/exception_handler_hook.h"

namespace albor {
namespace {

// A function-local static is built on first use, so registering works whatever the order of static
// initialisation.
std::function<void()>& installer() {
    static std::function<void()> registered;
    return registered;
}

}  // namespace

void setExceptionHandlerInstaller(std::function<void()> installerFunction) {
    installer() = std::move(installerFunction);
}

void installExceptionHandler() {
    if (installer())
        installer()();
}

}  // namespace albor
