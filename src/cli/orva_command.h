#pragma once

#include <QStringList>
#include <QTextStream>

namespace albor::cli {

// albor8-cli orva [--caminho PATH]: shows the court database path of the year's entity, or
// keeps the one given, as the path window of "Import. Orva" does.
int runOrvaCommand(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace albor::cli
