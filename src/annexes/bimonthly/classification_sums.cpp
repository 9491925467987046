/*
 * Keeps for each classification key one nullable sum per configured column, fed one dataset row at
 * a time.
 */
#include "annexes/bimonthly/classification_sums.h"

#include "platform/dataset/client_dataset.h"

namespace albor {

void ClassificationSums::add(const QString& key, ClientDataset& row) {
    std::vector<NullableSum>& sums = sums_[key];
    // The list is resized on every add, so the sums line up with columns_ by position.
    sums.resize(static_cast<std::size_t>(columns_.size()));
    for (std::size_t i = 0; i < sums.size(); ++i)
        sums[i].add(row.fieldByName(columns_[static_cast<qsizetype>(i)]).value());
}

std::vector<NullableSum> ClassificationSums::of(const std::optional<QString>& key) const {
    const auto found = key ? sums_.constFind(*key) : sums_.constEnd();
    if (found == sums_.constEnd())
        return std::vector<NullableSum>(static_cast<std::size_t>(columns_.size()));
    return *found;
}

}  // namespace albor
