#include "generation/import_registry.h"

#include <algorithm>

namespace albor {

ImportCatalogue::ImportCatalogue(std::vector<ImportEntry> entries) : entries_(std::move(entries)) {}

const ImportEntry* ImportCatalogue::find(const QString& key) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const ImportEntry& e) { return e.key == key; });
    return it == entries_.end() ? nullptr : &*it;
}

std::vector<const ImportEntry*> ImportCatalogue::inRunOrder() const {
    std::vector<const ImportEntry*> ordered;
    for (const ImportEntry& e : entries_)
        ordered.push_back(&e);
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [](const ImportEntry* a, const ImportEntry* b) { return a->runOrder < b->runOrder; });
    return ordered;
}

QStringList ImportCatalogue::availableKeys() const {
    QStringList keys;
    for (const ImportEntry& e : entries_)
        if (e.isAvailable())
            keys << e.key;
    return keys;
}

}  // namespace albor
