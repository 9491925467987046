/*
 * Keeps the view's list of record pointers, which point into the table's records and own none of
 * them, filtered and in index order. rebuild() recomputes the whole list; place() and remove()
 * keep it current after one record is added or changed, and findByIndex() relies on the list
 * staying sorted by the index fields.
 */
#include "platform/dataset/record_view.h"

#include <algorithm>

#include "platform/dataset/value_compare.h"

namespace albor {

int RecordView::compareOnIndex(const std::vector<Value>& a, const std::vector<Value>& b,
                               std::size_t fields) const {
    for (std::size_t i = 0; i < fields; ++i) {
        // Index entries are field positions in the values; the first field that differs decides.
        const auto f = static_cast<std::size_t>(index_[i]);
        if (const int c = compareValues(a[f], b[f]))
            return c;
    }
    return 0;
}

bool RecordView::passes(const Record& record) const {
    return !filter_ || filter_->matches(record.values, Qt::CaseSensitive);
}

void RecordView::rebuild(const std::vector<std::unique_ptr<Record>>& records) {
    records_.clear();
    records_.reserve(records.size());
    for (const auto& r : records) {
        if (passes(*r))
            records_.push_back(r.get());
    }
    if (index_.empty())
        return;
    // Stable, so records with equal keys keep the storage order they were given in.
    std::stable_sort(records_.begin(), records_.end(), [this](const Record* a, const Record* b) {
        return compareOnIndex(a->values, b->values, index_.size()) < 0;
    });
}

std::optional<int> RecordView::place(Record* record, bool isNew) {
    if (!isNew) {
        const int at = positionOf(record);
        // Without an index a changed record keeps its place; only the filter can take it out.
        if (index_.empty() && at >= 0) {
            if (passes(*record))
                return at;
            remove(record);
            return std::nullopt;
        }
        // With an index the record is taken out and put back, since its key may have changed.
        remove(record);
    }
    if (!passes(*record))
        return std::nullopt;
    auto where = records_.end();
    if (!index_.empty()) {
        where = std::upper_bound(records_.begin(), records_.end(), record,
                                 [this](const Record* a, const Record* b) {
                                     return compareOnIndex(a->values, b->values, index_.size()) < 0;
                                 });
    }
    return static_cast<int>(records_.insert(where, record) - records_.begin());
}

void RecordView::remove(const Record* record) {
    const auto found = std::find(records_.begin(), records_.end(), record);
    if (found != records_.end())
        records_.erase(found);
}

int RecordView::positionOf(const Record* record) const {
    const auto found = std::find(records_.begin(), records_.end(), record);
    return found == records_.end() ? -1 : static_cast<int>(found - records_.begin());
}

std::optional<int> RecordView::findByIndex(const std::vector<Value>& keys) const {
    // Only as many leading index fields as keys are compared, so there must be no more keys than
    // index fields.
    const auto below = [this, &keys](const Record* r, std::nullptr_t) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const int c = compareValues(r->values[static_cast<std::size_t>(index_[i])], keys[i]);
            if (c != 0)
                return c < 0;
        }
        return false;
    };
    // nullptr only fills lower_bound's value slot; the comparison looks at the keys, finding the
    // first record not below them.
    const auto found = std::lower_bound(records_.begin(), records_.end(), nullptr, below);
    if (found == records_.end())
        return std::nullopt;
    // The record found may only be the first one above the keys; it must match every key to count.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (compareValues((*found)->values[static_cast<std::size_t>(index_[i])], keys[i]) != 0)
            return std::nullopt;
    }
    return static_cast<int>(found - records_.begin());
}

}  // namespace albor
