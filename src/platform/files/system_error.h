#pragma once

#include <QString>

namespace albor::files {

// The operating system's reason for a failed file operation (an errno value), in Portuguese
// for the causes a user can act on; the system's own text for the others.
QString systemErrorText(int errorNumber);

}  // namespace albor::files
