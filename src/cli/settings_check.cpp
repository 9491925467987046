/*
 * Reports a settings file absent from the folder ArquivoIni gives, naming that folder and both
 * ways to choose another; a file that is present is judged by settingsProblem.
 */
#include "cli/settings_check.h"

#include <QFileInfo>

#include "installation/funcoes.h"
#include "installation/settings_problem.h"
#include "installation/vorm_ini.h"

namespace albor::cli {

QString settingsComplaint() {
    const QString folder = ArquivoIni(kVormIni);
    if (!QFileInfo::exists(folder + kVormIni))
        return QStringLiteral(
                   "%1 não encontrado em %2 (indique a pasta com --ini-dir ou ALBOR8_HOME)")
            .arg(kVormIni, folder);
    return settingsProblem(folder + kVormIni);
}

}  // namespace albor::cli
