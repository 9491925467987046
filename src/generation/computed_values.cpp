/*
 * Keeps a record's computed values as a name-value list in insertion order; a repeated name
 * replaces the earlier value in its place.
 */
#include "generation/computed_values.h"

namespace albor {

// A name given twice keeps the last value given for it.
ComputedValues::ComputedValues(std::initializer_list<std::pair<QString, Value>> values) {
    for (const auto& [name, value] : values)
        insert(name, value);
}

void ComputedValues::insert(const QString& name, Value value) {
    for (auto& [known, old] : values_)
        if (known == name) {
            old = std::move(value);
            return;
        }
    values_.emplace_back(name, std::move(value));
}

// Returns a pointer into the list, which a later insert of a new name may move; returns nullptr
// when the name is absent.
const Value* ComputedValues::find(const QString& name) const {
    for (const auto& [known, value] : values_)
        if (known == name)
            return &value;
    return nullptr;
}

}  // namespace albor
