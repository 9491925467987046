#pragma once

// Exit statuses of albor8-cli.
namespace albor::cli {

inline constexpr int kSuccess = 0;
inline constexpr int kDoneWithErrors = 1;  // the work was done, with errors
inline constexpr int kRefused = 2;         // refused: bad usage or a failed check
inline constexpr int kFailure = 3;         // an error stopped the work

}  // namespace albor::cli
