#pragma once

#include <QLatin1String>

namespace albor {

// The product's settings file and the section that holds this module's keys.
inline constexpr QLatin1String kVormIni{"VORM.INI"};
inline constexpr QLatin1String kVormSection{"VORM"};

}  // namespace albor
