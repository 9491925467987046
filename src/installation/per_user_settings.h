#pragma once

#include <QString>

namespace albor {

// The per-user folder of the product's settings under the APPDATA folder given:
// APPDATA, "Varneck", "VORM_8", each followed by a separator ("/" when APPDATA holds one,
// else "\"). Empty when APPDATA is blank.
QString perUserSettingsFolder(const QString& appData);

// Makes sure the per-user folder holds `fileName`, copying it from the program's folder
// when it does not (an existing copy is never replaced). Returns the per-user folder when
// it holds the file, an empty text when it does not.
QString perUserCopyFolder(const QString& fileName, const QString& userFolder,
                          const QString& programFolder);

// True when the settings file beside the program asks for a private copy per user
// ("TERMINAL_SERVICES" is "S").
bool privateCopyMode(const QString& programFolder);

}  // namespace albor
