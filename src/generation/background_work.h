#pragma once

#include <functional>

namespace albor {

// Runs `work` on a thread of its own while the calling thread goes on handling its events, so
// a window repaints and its bars move during long statements. Returns when the work is done,
// with what it threw thrown again here. The caller must have an event loop to run. When the
// program is asked to end meanwhile, the work is asked to stop at its next record.
void runInBackground(const std::function<void()>& work);

}  // namespace albor
