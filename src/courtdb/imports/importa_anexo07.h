#pragma once

#include "generation/import_registry.h"

namespace albor::courtdb {

// Annex 07 of the court program, from the RREO annex 07 statement: one row per body.
ImportOutcome Importa_Anexo07(ImportContext& ctx);

}  // namespace albor::courtdb
