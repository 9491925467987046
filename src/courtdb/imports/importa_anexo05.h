#pragma once

#include "generation/import_registry.h"

namespace albor::courtdb {

// Annex 05 of the court program, from the RREO annex 05 statement and its fiscal goal.
ImportOutcome Importa_Anexo05(ImportContext& ctx);

// Its check before a run: the stored RREO annex 05 statement of the bimester, in reais.
ImportCheck anexo05Precheck();

}  // namespace albor::courtdb
