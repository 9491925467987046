#pragma once

#include <QString>
#include <QStringView>

namespace albor {

// Outside text as a message quotes it: at most `limit` characters, "…" where it was cut, so
// that a hostile value cannot flood a message.
QString echoedText(QStringView text, qsizetype limit = 40);

// A file path as a message names it: when too long, its end, where the file's name is.
QString echoedPath(QStringView path, qsizetype limit = 120);

}  // namespace albor
