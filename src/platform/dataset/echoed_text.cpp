/*
 * Shortens outside text for messages: plain text keeps its start, paths keep their end, and a
 * single ellipsis character marks the cut within the limit.
 */
#include "platform/dataset/echoed_text.h"

namespace albor {

QString echoedText(QStringView text, qsizetype limit) {
    if (text.size() <= limit)
        return text.toString();
    return text.left(limit - 1).toString() + u'…';
}

QString echoedPath(QStringView path, qsizetype limit) {
    if (path.size() <= limit)
        return path.toString();
    return u'…' + path.right(limit - 1).toString();
}

}  // namespace albor
