#pragma once

#include "generation/generator_registry.h"

namespace albor {

// The revenue file REC<bim><yy>S.TXT: per court revenue code and source of funds, the
// initial and updated forecasts and the amounts realised in the bimester and in the year.
void Gera_REC(GenerationContext& ctx);

}  // namespace albor
