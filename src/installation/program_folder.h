#pragma once

#include <QString>

namespace albor {

// The folder of the running program, where the settings file is looked for: the folder
// given by setProgramFolder (the command line's --ini-dir), else the one the environment
// variable ALBOR8_HOME names, else the executable's folder. Absolute, in the system's
// separators, ending with a separator.
QString programFolder();

// Overrides the program's folder for the rest of the run; an empty text removes the override.
void setProgramFolder(const QString& folder);

}  // namespace albor
