#pragma once

#include "app/windows/register_windows.h"

namespace albor {

// The register windows the desktop program's buttons open: the one place where each
// window is bound to its button.
RegisterWindows programRegisterWindows();

}  // namespace albor
