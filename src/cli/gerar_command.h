#pragma once

#include <QStringList>
#include <QTextStream>
#include <vector>

#include "generation/annex_catalogue.h"
#include "generation/import_registry.h"

namespace albor::cli {

// albor8-cli gerar --bimestre N (--entidade E | --fundo F) [--regeracao] --pasta DIR
//                  [--arquivos LIST] [--importar LIST] [--sim]
// The generation run of the main window's "&Gerar Arquivos", with the same checks,
// order and messages, on the year's database of the settings file.
int runGerarCommand(const QStringList& args, QTextStream& out, QTextStream& err);

// The same with the files of the catalogue and the imports given. Prints the file list also
// when a file fails (the error then goes on to the caller).
int runGerar(const QStringList& args, QTextStream& out, QTextStream& err,
             const AnnexCatalogue& catalogue, const ImportCatalogue& imports);

}  // namespace albor::cli
