#pragma once

#include "generation/import_registry.h"

namespace albor::courtdb {

// Annex 16 of the court program, consolidated debt per semester, from the RGF annex 02
// statement and its second statement. Runs with the 3rd (1st semester) and 6th bimesters.
ImportOutcome Importa_Anexo16(ImportContext& ctx);

// Its check before a run: the stored RGF annex 02, a semestral statement of the bimester's
// semester in reais.
ImportCheck anexo16Precheck();

}  // namespace albor::courtdb
