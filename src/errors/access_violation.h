#pragma once

#include "platform/errors/error.h"

namespace albor {

// An invalid memory access turned into an error. Users never see it; a developer running
// the program under a debugger does.
class AccessViolation : public Error {
  public:
    using Error::Error;
};

}  // namespace albor
