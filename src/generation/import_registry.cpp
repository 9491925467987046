/*
 * Keeps the import entries in the order given and answers lookups by key, in run order and by
 * availability by passing the stored vector to the shared catalogue helpers.
 */
#include "generation/import_registry.h"

#include "generation/catalogue_entries.h"

namespace albor {

ImportCatalogue::ImportCatalogue(std::vector<ImportEntry> entries) : entries_(std::move(entries)) {}

const ImportEntry* ImportCatalogue::find(const QString& key) const {
    return catalogue::withKey(entries_, key);
}

std::vector<const ImportEntry*> ImportCatalogue::inRunOrder() const {
    return catalogue::inRunOrder(entries_);
}

QStringList ImportCatalogue::availableKeys() const {
    return catalogue::availableKeys(entries_);
}

}  // namespace albor
