/*
 * Builds the version text from ALBOR8_VERSION, fixed when compiling, and the caption from the
 * program file's modification time.
 */
#include "app/windows/build_info.h"

#include <QFileInfo>

namespace albor {

QString GetBuildInfo() {
    return QStringLiteral(ALBOR8_VERSION);
}

QString captionWithFileDate(const QString& programFile) {
    const QFileInfo file(programFile);
    // `isFile` is false for a folder as well as for a missing path.
    if (!file.isFile())
        return {};
    return QStringLiteral("VORM 8.0 - MODULO TCE - QZ - Atualizado dia ") +
           file.lastModified().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
           QStringLiteral(" - Versão: ") + GetBuildInfo();
}

}  // namespace albor
