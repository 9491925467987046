#pragma once

#include "generation/import_registry.h"

namespace albor::courtdb {

// Annex 12 of the court program, health spending, from the RREO annex 12 statement, with the three
// pages of the statement the court keeps beside it.
ImportOutcome Importa_Anexo12(ImportContext& ctx);

// The import's entry: its run and its check before a run.
ImportEntry anexo12Entry();

}  // namespace albor::courtdb
