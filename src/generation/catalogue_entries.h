#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace albor::catalogue {

// What the file and import catalogues share: entries with a key, a run order and a way of
// saying whether they are built.

template <class Entry>
const Entry* withKey(const std::vector<Entry>& entries, const QString& key) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key; });
    return found == entries.end() ? nullptr : &*found;
}

// Ascending run order; entries of one order keep the catalogue's.
template <class Entry>
std::vector<const Entry*> inRunOrder(const std::vector<Entry>& entries) {
    std::vector<const Entry*> ordered;
    for (const Entry& e : entries)
        ordered.push_back(&e);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Entry* a, const Entry* b) { return a->runOrder < b->runOrder; });
    return ordered;
}

template <class Entry>
QStringList availableKeys(const std::vector<Entry>& entries) {
    QStringList keys;
    for (const Entry& e : entries)
        if (e.isAvailable())
            keys << e.key;
    return keys;
}

}  // namespace albor::catalogue
