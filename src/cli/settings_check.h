#pragma once

#include <QString>

namespace albor::cli {

// Why the commands that read the settings cannot run: the settings file is not in the
// program's folder, is not a settings file, or has no working year. Empty when they can.
QString settingsComplaint();

}  // namespace albor::cli
