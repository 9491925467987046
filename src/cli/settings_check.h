#pragma once

#include <QString>

namespace albor::cli {

// Why the commands that read the settings cannot run: the settings file is not in the
// program's folder. Empty when it is there.
QString missingSettingsComplaint();

}  // namespace albor::cli
