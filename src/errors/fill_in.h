#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace albor {

// The message text with each "{name}" of the pattern replaced by its value, in one pass, so
// a value that happens to hold "{...}" stays as it is. Unknown names stay in the text.
QString fillIn(const QString& pattern, const std::vector<std::pair<QString, QString>>& values);

}  // namespace albor
