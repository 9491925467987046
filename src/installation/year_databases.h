#pragma once

#include <QString>
#include <functional>

namespace albor {

// Resolves a path code of the settings ("B", "BA").
using PathResolver = std::function<QString(const QString&)>;

// "Ano" of the settings file's section "VORM", as written there.
QString anoConfigurado();

// The year's database: caminho("B") + "VORM" + ano + ".FDB".
QString caminhoBaseDoAno(const QString& ano, const PathResolver& caminho);
QString caminhoBaseDoAno(const QString& ano);

// The previous year's database: caminho("BA") + "VORM" + (ano - 1) + ".FDB".
// A year that is not a number raises the conversion error.
QString caminhoBaseAnterior(const QString& ano, const PathResolver& caminho);

}  // namespace albor
