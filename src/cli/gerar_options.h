#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "generation/annex_catalogue.h"
#include "generation/generator_choices.h"
#include "generation/import_registry.h"

namespace albor::cli {

struct GerarOptions {
    GeneratorChoices choices;
    bool yes = false;  // --sim: questions are answered yes
    // --pacote: after the run, the zip of the files it wrote and their manifest;
    // --pacote-com-problemas: also when a file has problems of layout.
    bool package = false;
    bool packageWithProblems = false;
};

// Reads the words of `gerar` into the run's choices, offering the files of the catalogue that
// are built and the imports given. Returns the complaint, empty when the words are right.
QString parseGerarOptions(const QStringList& args, const AnnexCatalogue& catalogue,
                          const ImportCatalogue& imports, GerarOptions& options);

// The help line of `gerar`, naming the files and the imports it offers.
QString gerarSummary(const AnnexCatalogue& catalogue, const ImportCatalogue& imports);

}  // namespace albor::cli
