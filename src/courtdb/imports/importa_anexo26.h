#pragma once

#include "generation/import_registry.h"

namespace albor::courtdb {

// Annex 26 of the court program: the bank accounts of the entity or fund with cash entries in
// the bimester, read from the year's database.
ImportOutcome Importa_Anexo26(ImportContext& ctx);

}  // namespace albor::courtdb
