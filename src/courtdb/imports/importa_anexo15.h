#pragma once

#include "generation/import_registry.h"

namespace albor::courtdb {

// Annex 15 of the court program, personnel expenditure, from the printed RGF annex 01
// statement.
ImportOutcome Importa_Anexo15(ImportContext& ctx);

}  // namespace albor::courtdb
