#pragma once

#include <QString>

namespace albor {

// The text without its line breaks (CR and LF), so that a description typed on several lines
// stays within its record.
inline QString singleLine(QString text) {
    return text.remove(u'\r').remove(u'\n');
}

}  // namespace albor
