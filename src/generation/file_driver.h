#pragma once

#include "generation/annex_catalogue.h"
#include "generation/generation_context.h"

namespace albor {

// Writes one annex file through its generator, in the order every file follows: create the
// file, prepare, open the main statement and set the progress, the header, the records
// between, one step per main row, the records after, the trailer, close. A file that fails
// is abandoned (the delivery already on disk stays) and the failure goes on to the run.
void generateAnnexFile(const AnnexEntry& entry, GenerationContext& context);

}  // namespace albor
