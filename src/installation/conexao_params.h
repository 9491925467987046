#pragma once

#include <QString>

#include "installation/path_conventions.h"
#include "platform/firebird/firebird.h"

namespace albor {

// How to attach to the product database at `database` (a file, or "server:path"): user
// "Usuario_BD", password "Senha_BD" and client library "DLL" of the settings file's section
// "VORM", read now; missing keys give the product's user and password and the platform's
// client library.
fb::ConnectionParams conexaoParams(const QString& database);
fb::ConnectionParams conexaoParams(const QString& database, const PathConventions& conventions);

}  // namespace albor
