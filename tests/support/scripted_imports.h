#pragma once

#include <QString>
#include <functional>
#include <map>

#include "courtdb/import_catalogue.h"

namespace albor::test {

using ImportRun = std::function<ImportOutcome(ImportContext&)>;

// The court imports as the program lists them, with the runs given by key and none for the
// others; their checks before a run are the real ones.
inline ImportCatalogue scriptedImports(const std::map<QString, ImportRun>& runs) {
    std::vector<ImportEntry> entries = courtdb::standardImports().entries();
    for (ImportEntry& entry : entries) {
        const auto it = runs.find(entry.key);
        entry.run = it == runs.end() ? ImportRun{} : it->second;
    }
    return ImportCatalogue(std::move(entries));
}

}  // namespace albor::test
