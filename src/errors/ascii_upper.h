#pragma once

#include <QString>

namespace albor {

// The text with "a" to "z" in upper case and every other character, accented letters
// included, left as it is ("Operação" gives "OPERAçãO"). The error texts are matched in
// this form.
QString asciiUpper(const QString& text);

}  // namespace albor
