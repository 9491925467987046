#include "app/program/register_windows.h"

namespace albor {

// Each register window is bound here as it becomes available, for example
//     windows.fundos = [](TFrmPrincipalalbor& owner) { TFrmFundos(owner).exec(); };
// until then its button stays disabled.
RegisterWindows programRegisterWindows() {
    RegisterWindows windows;
    return windows;
}

}  // namespace albor
