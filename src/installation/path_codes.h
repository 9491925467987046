#pragma once

#include <QString>

#include "installation/path_conventions.h"
#include "installation/path_settings.h"

namespace albor {

// What a path code resolves to, and the folder the resolution must create when missing
// (empty when none).
struct PathResolution {
    QString path;
    QString folderToCreate;
};

// Resolves a path code (any case) with the server table when a server is configured and
// with the local table otherwise. Touches no file. Throws ConversionError when a year must be
// computed from a year or a code suffix that is not a number.
PathResolution resolvePathCode(const QString& code, const PathSettings& settings,
                               const PathConventions& conventions);

// Whether the code (any case) is one of the settings' vocabulary: a code of the tables, matched
// whole or by its start as the tables match it. Other codes still resolve (to the TABDEF
// folder or to nothing); this tells a caller that a user mistyped one.
bool isPathCode(const QString& code);

}  // namespace albor
