#pragma once

#include "app/windows/register_windows.h"
#include "platform/ui/message_service.h"

namespace albor {

// The register windows the desktop program's buttons open: the one place where each
// window is bound to its button. A button whose window is not bound stays disabled.
RegisterWindows programRegisterWindows(ui::MessageService& messages);

}  // namespace albor
