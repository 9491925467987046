#pragma once

#include "generation/import_registry.h"

namespace albor::courtdb {

// Every import of the court program's database, with the imports this build has.
ImportCatalogue standardImports();

}  // namespace albor::courtdb
