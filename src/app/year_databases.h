#pragma once

#include <QString>

namespace albor {

// "Ano" of the settings file's section "VORM", as written there.
QString anoConfigurado();

// The year's database: CaminhoSistema("B") + "VORM" + ano + ".FDB".
QString caminhoBaseDoAno(const QString& ano);

// The previous year's database: CaminhoSistema("BA") + "VORM" + (ano - 1) + ".FDB".
// A year that is not a number raises the conversion error.
QString caminhoBaseAnterior(const QString& ano);

}  // namespace albor
