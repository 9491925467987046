#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/dataset/filter_expression.h"
#include "platform/dataset/table_content.h"

namespace albor {

// The records a client dataset shows, in the order of its index fields (storage order when
// none; stable, so equal keys keep storage order) and passing its filter when one is on.
class RecordView {
  public:
    void setIndex(std::vector<int> fields) { index_ = std::move(fields); }
    const std::vector<int>& index() const { return index_; }
    void setFilter(const FilterExpression* filter) { filter_ = filter; }

    void rebuild(const std::vector<std::unique_ptr<Record>>& records);
    const std::vector<Record*>& records() const { return records_; }
    int size() const { return static_cast<int>(records_.size()); }
    Record* at(int position) const { return records_[static_cast<std::size_t>(position)]; }

    // Puts a new or changed record where the index and the filter say; its position, or
    // nullopt when the filter hides it.
    std::optional<int> place(Record* record, bool isNew);
    void remove(const Record* record);
    int positionOf(const Record* record) const;

    bool passes(const Record& record) const;
    // First position whose leading index fields equal the keys (converted to the fields'
    // types), by binary search; nullopt when none.
    std::optional<int> findByIndex(const std::vector<Value>& keys) const;

  private:
    int compareOnIndex(const std::vector<Value>& a, const std::vector<Value>& b,
                       std::size_t fields) const;

    std::vector<int> index_;
    const FilterExpression* filter_ = nullptr;
    std::vector<Record*> records_;
};

}  // namespace albor
