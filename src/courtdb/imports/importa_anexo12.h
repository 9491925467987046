#pragma once

#include "generation/import_registry.h"

namespace albor::courtdb {

// Annex 12 of the court program, health spending, from the RREO annex 12 statement, with the three
// pages of the statement the court keeps beside it.
ImportOutcome Importa_Anexo12(ImportContext& ctx);

// Its check before a run: the stored RREO annex 12 statement of the bimester, in reais.
ImportCheck anexo12Precheck();

}  // namespace albor::courtdb
