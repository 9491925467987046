#pragma once

#include <QString>

namespace albor {

// The explanation of the platform's range error of a numeric field
// ("'150' is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100").
QString rangeMessage(const QString& message);

}  // namespace albor
