#pragma once

namespace albor {

// The number of rows that failed in the most recent save or delete of any register window;
// every register window stores its count here and chooses its outcome message by it. One
// count for the whole program: a save with nothing pending leaves the last count in place.
inline int ErrosGravacao = 0;

}  // namespace albor
