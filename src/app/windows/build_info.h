#pragma once

#include <QString>

namespace albor {

// The program's version as compiled in: four numbers joined by "." (8.0.12.345).
QString GetBuildInfo();

// The main window's caption naming when the program file at `programFile` was last changed:
// "VORM 8.0 - MODULO TCE - QZ - Atualizado dia dd/mm/yyyy hh:mm:ss - Versão: " and the
// version. Empty when the file is not there.
QString captionWithFileDate(const QString& programFile);

}  // namespace albor
