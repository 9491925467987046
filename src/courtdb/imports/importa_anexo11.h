#pragma once

#include "generation/import_registry.h"

namespace albor::courtdb {

// Annex 11 of the court program, education spending, from the RREO annex 8 statement.
ImportOutcome Importa_Anexo11(ImportContext& ctx);

// Its check before a run: the stored RREO annex 8 statement of the bimester, in reais.
ImportCheck anexo11Precheck();

}  // namespace albor::courtdb
