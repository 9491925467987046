/*
 * Lists a single generator, REC, shown as Anexo 01 and run by Gera_REC, and no imports.
 */
#include "annexes/available_generators.h"

#include "annexes/bimonthly/gera_rec.h"

namespace albor {

std::vector<GeneratorEntry> availableGenerators() {
    return {
        {QStringLiteral("REC"), QStringLiteral("Anexo 01 (RECBBAAS)"), Gera_REC},
    };
}

std::vector<ImportEntry> availableImports() { return {}; }

}  // namespace albor
