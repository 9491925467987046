#pragma once

#include "generation/import_registry.h"

namespace albor::courtdb {

// Annex 06 of the court program, from the RREO annex 06 statement and its typed-in goal.
ImportOutcome Importa_Anexo06(ImportContext& ctx);

// The import's entry: its run and its check before a run.
ImportEntry anexo06Entry();

}  // namespace albor::courtdb
