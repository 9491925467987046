#pragma once

#include <QString>

#include "installation/path_conventions.h"

namespace albor {

// The folder, ending with a separator, in which the settings file `fileName` is opened:
// the program's folder or, when "TERMINAL_SERVICES" beside the program is "S", the user's
// own copy under APPDATA (made from the program's copy the first time). Installs the
// application-wide exception handler first.
QString ArquivoIni(const QString& fileName);
QString ArquivoIni(const QString& fileName, const PathConventions& conventions);

// The folder or database path a path code ("D", "B", "BA", "TD", ... in any case) stands
// for, from "VORM.INI" as it is now. Creates the folder the code names when missing (one
// level, the parent must exist). Throws FileError when it cannot and ConversionError when
// a year computed from the settings or the code is not a number.
QString CaminhoSistema(const QString& code);
QString CaminhoSistema(const QString& code, const PathConventions& conventions);

}  // namespace albor
