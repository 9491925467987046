#pragma once

#include <QStringList>
#include <QTextStream>

namespace albor::cli {

// albor8-cli gerar --bimestre N (--entidade E | --fundo F) [--regeracao] --pasta DIR
//                  [--arquivos LIST] [--importar LIST] [--sim]
// The generation run of the main window's "&Gerar Arquivos", with the same checks,
// order and messages, on the year's database of the settings file.
int runGerarCommand(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace albor::cli
