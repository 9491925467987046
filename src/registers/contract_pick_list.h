#pragma once

#include "registers/register_window.h"

namespace albor {

// The contracts' pick list, as the registers of events and additives open it.
PickListUse contractPickList();

}  // namespace albor
