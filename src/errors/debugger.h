#pragma once

namespace albor {

// True while a debugger is attached to this process.
bool isDebuggerAttached();

}  // namespace albor
