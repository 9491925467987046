#pragma once

#include <QByteArray>
#include <QString>

// Pieces of an expected annex line, written from the file's tables field by field.
namespace albor::test {

// Text as the file holds it (Windows-1252).
inline QByteArray ansi(const char* utf8) {
    return QString::fromUtf8(utf8).toLatin1();
}

// A text field: the text, blank-padded to its width.
inline QByteArray pad(const char* utf8, int width) {
    return ansi(utf8).leftJustified(width, ' ');
}

inline QByteArray blanks(int n) {
    return QByteArray(n, ' ');
}

}  // namespace albor::test
