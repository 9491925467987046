/*
 * Builds the parameters for attaching to a database from the "VORM" section of the settings file
 * that ArquivoIni locates, so the per-user copy is read when private copy mode is on.
 */
#include "installation/conexao_params.h"

#include "installation/funcoes.h"
#include "installation/vorm_ini.h"
#include "platform/ini/ini_file.h"

namespace albor {

fb::ConnectionParams conexaoParams(const QString& database) {
    return conexaoParams(database, PathConventions::native());
}

fb::ConnectionParams conexaoParams(const QString& database, const PathConventions& conventions) {
    const IniFile settings(ArquivoIni(kVormIni, conventions) + kVormIni);
    fb::ConnectionParams params;
    params.database = database;
    // Passing the current field as the default means an absent key keeps what a
    // default-constructed ConnectionParams already holds.
    params.user = settings.readString(kVormSection, QStringLiteral("Usuario_BD"), params.user);
    params.password =
        settings.readString(kVormSection, QStringLiteral("Senha_BD"), params.password);
    params.clientLibrary = settings.readString(kVormSection, QStringLiteral("DLL"));
    return params;
}

}  // namespace albor
