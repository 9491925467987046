#pragma once

#include <QStringList>
#include <QTextStream>

namespace albor::cli {

// albor8-cli demo DIR: a complete demo installation in DIR (settings file, the 2012 and 2011
// databases of a small municipality, the court revenue tables, the court database).
int runDemoCommand(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace albor::cli
