#pragma once

#include "generation/import_registry.h"

namespace albor::courtdb {

// Annex 15 of the court program, personnel expenditure, from the printed RGF annex 01
// statement.
ImportOutcome Importa_Anexo15(ImportContext& ctx);

// The import's entry: its run (the statement has no check of its own before a run).
ImportEntry anexo15Entry();

}  // namespace albor::courtdb
