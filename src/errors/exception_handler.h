#pragma once

#include <exception>
#include <functional>

#include "errors/error_report_services.h"

namespace albor {

// Registers the services of the application-wide handler and makes every lookup of the
// settings file (ArquivoIni) install it, so that it is in place before the first database
// access. The window layer calls this at start-up.
void prepareExceptionHandler(ErrorReportServices services);

// Creates the handler when it does not exist yet (and its services are registered) and makes
// it the receiver of every error that no code handled.
void InstalaTratadorExcecao();

// Removes the handler and its services; call before the services go away.
void removeExceptionHandler();

// The services registered by prepareExceptionHandler, or nullptr.
const ErrorReportServices* registeredErrorServices();

// Hands an error that no code handled to the installed handler. Before the handler is
// installed the error goes to the log (standard error), the platform's own report.
void handleException(const std::exception_ptr& error) noexcept;

// Runs the action and hands any error it raises to handleException; nothing ever leaves it.
// Every handler of a window runs through it, so no error enters Qt's event loop.
void guarded(const std::function<void()>& action) noexcept;

}  // namespace albor
