/*
 * Builds the file paths of the yearly databases and reads the configured year from VORM.INI. Each
 * path is a resolved folder code followed by "VORM", a year and ".FDB". The resolver is passed in,
 * so tests can build the paths without the settings. The one-argument overload resolves through
 * CaminhoSistema.
 */
#include "installation/year_databases.h"

#include "installation/funcoes.h"
#include "installation/vorm_ini.h"
#include "platform/errors/error.h"
#include "platform/ini/ini_file.h"

namespace albor {

QString anoConfigurado() {
    const IniFile settings(ArquivoIni(kVormIni) + kVormIni);
    return settings.readString(kVormSection, QStringLiteral("Ano"));
}

QString caminhoBaseDoAno(const QString& ano, const PathResolver& caminho) {
    return caminho(QStringLiteral("B")) + QStringLiteral("VORM") + ano + QStringLiteral(".FDB");
}

QString caminhoBaseDoAno(const QString& ano) {
    return caminhoBaseDoAno(ano, [](const QString& code) { return CaminhoSistema(code); });
}

QString caminhoBaseAnterior(const QString& ano, const PathResolver& caminho) {
    bool ok = false;
    const int year = ano.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(ano));
    // The year is converted and printed again, so " 2024 " becomes caminho("BA") + "VORM2023.FDB",
    // while caminhoBaseDoAno keeps its text exactly as given.
    return caminho(QStringLiteral("BA")) + QStringLiteral("VORM") + QString::number(year - 1) +
           QStringLiteral(".FDB");
}

}  // namespace albor
