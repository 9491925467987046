#pragma once

#include "generation/import_registry.h"

namespace albor::courtdb {

// Annex 06 of the court program, from the RREO annex 06 statement and its typed-in goal.
ImportOutcome Importa_Anexo06(ImportContext& ctx);

// Its check before a run: the stored RREO annex 06 statement of the bimester, in reais.
ImportCheck anexo06Precheck();

}  // namespace albor::courtdb
