#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the code page of the year's database, the annex files, the error
// logs and the settings files. Conversion happens only at those edges.
namespace albor::ansi {

// Every byte maps to a character; the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same number.
QString decode(const QByteArray& bytes);

// Characters outside the code page become "?".
QByteArray encode(const QString& text);

// True when every character of the text has a byte in the code page.
bool representable(const QString& text);

}  // namespace albor::ansi
