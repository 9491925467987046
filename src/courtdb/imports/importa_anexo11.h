#pragma once

#include "generation/import_registry.h"

namespace albor::courtdb {

// Annex 11 of the court program, education spending, from the RREO annex 8 statement.
ImportOutcome Importa_Anexo11(ImportContext& ctx);

// The import's entry: its run and its check before a run.
ImportEntry anexo11Entry();

}  // namespace albor::courtdb
