#pragma once

#include "generation/import_registry.h"

namespace albor::courtdb {

// Annex 05 of the court program, from the RREO annex 05 statement and its fiscal goal.
ImportOutcome Importa_Anexo05(ImportContext& ctx);

// The import's entry: its run and its check before a run.
ImportEntry anexo05Entry();

}  // namespace albor::courtdb
