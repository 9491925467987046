#pragma once

#include <vector>

#include "generation/generator_registry.h"

namespace albor {

// The annex generators and imports this build offers; the window enables their boxes and
// the command line accepts their names.
std::vector<GeneratorEntry> availableGenerators();
std::vector<ImportEntry> availableImports();

}  // namespace albor
