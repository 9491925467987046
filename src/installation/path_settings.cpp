/*
 * Reads the "VORM" section keys once and derives the fallback and cut values from them, so the
 * path tables only combine fields.
 */
#include "installation/path_settings.h"

#include "installation/vorm_ini.h"
#include "platform/ini/ini_file.h"

namespace albor {
namespace {

QString orWhenEmpty(const QString& value, const QString& fallback) {
    return value.isEmpty() ? fallback : value;
}

}  // namespace

PathSettings readPathSettings(const QString& iniPath, const PathConventions& conventions) {
    const IniFile ini(iniPath);
    const auto read = [&ini](const char* key, const QString& defaultValue = {}) {
        return ini.readString(kVormSection, QLatin1String(key), defaultValue);
    };
    PathSettings s;
    s.year = read("Ano");
    s.server = read("Servidor");
    s.serverBase = read("Caminho_Base_Dados");
    s.workstationBase = read("Diretorio_Servidor");
    s.tabdefServer = orWhenEmpty(read("ServidorTABDEF"), s.server);
    // Only this value is trimmed: a whitespace-only entry falls back to the workstation base.
    s.workstationTabdef =
        orWhenEmpty(read("Diretorio_Servidor_TABDEF").trimmed(), s.workstationBase);
    s.cutServerBase = conventions.cutAfterProductFolder(s.serverBase);
    // cutServerBase must be set before this line, since it is the fallback.
    s.serverTabdef = orWhenEmpty(read("Caminho_Base_Dados_TABDEF"), s.cutServerBase);
    s.cutWorkstationBase = conventions.cutAfterProductFolder(s.workstationBase);
    s.cutWorkstationTabdef = conventions.cutAfterProductFolder(s.workstationTabdef);
    // The comparison is exact and case-sensitive, so "linux" still gives '\'.
    s.serverSeparator = read("SO_Servidor", QStringLiteral("WINDOWS")) == u"LINUX" ? u'/' : u'\\';
    return s;
}

}  // namespace albor
