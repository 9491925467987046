#pragma once

#include <vector>

#include "generation/annex_catalogue.h"
#include "generation/import_registry.h"

namespace albor {

// Every annex file the court receives, with the generators this build has.
AnnexCatalogue standardCatalogue();

// The imports this build has.
std::vector<ImportEntry> availableImports();

}  // namespace albor
