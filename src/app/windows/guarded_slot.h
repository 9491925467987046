#pragma once

#include <functional>
#include <utility>

#include "errors/exception_handler.h"

namespace albor {

// A handler for a Qt signal that hands any error it raises to the application-wide handler,
// so that no error ever enters Qt's event loop.
inline auto guardedSlot(std::function<void()> handler) {
    return [handler = std::move(handler)] { guarded(handler); };
}

}  // namespace albor
