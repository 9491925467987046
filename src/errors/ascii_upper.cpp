/*
 * Upper-cases ASCII a to z on a copy, one UTF-16 unit at a time.
 */
#include "errors/ascii_upper.h"

namespace albor {

QString asciiUpper(const QString& text) {
    QString upper = text;
    for (QChar& c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return upper;
}

}  // namespace albor
