#pragma once

#include <QString>
#include <QStringView>

namespace albor {

// Outside text as a message quotes it: at most `limit` characters, "…" where it was cut, so
// that a hostile value cannot flood a message.
inline QString echoedText(QStringView text, qsizetype limit = 40) {
    if (text.size() <= limit)
        return text.toString();
    return text.left(limit - 1).toString() + u'…';
}

// A file path as a message names it: when too long, its end, where the file's name is.
inline QString echoedPath(QStringView path, qsizetype limit = 120) {
    if (path.size() <= limit)
        return path.toString();
    return u'…' + path.right(limit - 1).toString();
}

}  // namespace albor
