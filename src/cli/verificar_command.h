#pragma once

#include <QStringList>
#include <QTextStream>

#include "generation/annex_catalogue.h"

namespace albor::cli {

// albor8-cli verificar CAMINHO...: checks annex files, or the annex files of folders,
// against their layouts: one line per problem "ARQUIVO:LINHA: ...", a closing line per file.
int runVerificarCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runVerificar(const QStringList& args, QTextStream& out, QTextStream& err,
                 const AnnexCatalogue& catalogue);

}  // namespace albor::cli
