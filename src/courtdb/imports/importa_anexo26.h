#pragma once

#include "generation/import_registry.h"

namespace albor::courtdb {

// Annex 26 of the court program: the bank accounts of the entity or fund with cash entries in
// the bimester, read from the year's database.
ImportOutcome Importa_Anexo26(ImportContext& ctx);

// The import's entry: its run (it has no check of its own before a run).
ImportEntry anexo26Entry();

}  // namespace albor::courtdb
