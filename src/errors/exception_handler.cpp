/*
 * Keeps one handler and its services in a function-local static created on first use.
 * prepareExceptionHandler registers the services and the installer hook, InstalaTratadorExcecao
 * builds the handler from them once, and handleException passes errors to it, or to the log until
 * it exists.
 */
#include "errors/exception_handler.h"

#include <QDebug>
#include <memory>
#include <optional>

#include "errors/app_exception.h"
#include "installation/exception_handler_hook.h"

namespace albor {

namespace {

struct HandlerState {
    std::optional<ErrorReportServices> services;
    std::unique_ptr<TfrmAppException> handler;
};

HandlerState& state() {
    static HandlerState instance;
    return instance;
}

}  // namespace

void prepareExceptionHandler(ErrorReportServices services) {
    // The old handler was built from the previous services, so it goes before they are replaced.
    state().handler.reset();
    state().services.emplace(std::move(services));
    setExceptionHandlerInstaller(InstalaTratadorExcecao);
}

void InstalaTratadorExcecao() {
    HandlerState& current = state();
    if (!current.handler && current.services) {
        current.handler = std::make_unique<TfrmAppException>(*current.services);
    }
}

void removeExceptionHandler() {
    // The hook goes first so that no settings lookup can rebuild the handler while the services
    // are torn down.
    setExceptionHandlerInstaller({});
    state().handler.reset();
    state().services.reset();
}

const ErrorReportServices* registeredErrorServices() {
    return state().services ? &*state().services : nullptr;
}

void handleException(const std::exception_ptr& error) noexcept {
    if (state().handler) {
        state().handler->AppException(error);
        return;
    }
    try {
        qCritical().noquote() << messageOf(error);
    } catch (...) {
        // Nothing is left to report with.
    }
}

void guarded(const std::function<void()>& action) noexcept {
    try {
        action();
    } catch (...) {
        handleException(std::current_exception());
    }
}

}  // namespace albor
