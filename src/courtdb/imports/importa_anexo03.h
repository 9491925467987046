#pragma once

#include "generation/import_registry.h"

namespace albor::courtdb {

// Annex 03 of the court program, the net current revenue month by month. Asks which statement
// to send: the current year's as last printed, or the previous year's typed in.
ImportOutcome Importa_Anexo03(ImportContext& ctx);

// The current year's months and the bimester's forecast, from the printed statement.
ImportOutcome ExportarRCL(ImportContext& ctx);

// The previous year's months, from the values typed in.
ImportOutcome ExportarRCLAnterior(ImportContext& ctx);

}  // namespace albor::courtdb
