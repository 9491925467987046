#pragma once

#include <QStringList>
#include <QTextStream>

namespace albor::cli {

// caminho CODIGO: prints the path the path code resolves to with the settings file of the
// program's folder, creating the folder the code names when missing.
int runCaminhoCommand(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace albor::cli
