#pragma once

#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/value/value.h"

namespace albor {

// The values a generator gives one record, by name. A record has a handful of them, made anew
// for every line, so they are kept in a short list and found by comparing names: cheaper than
// hashing each name on the way in and again on the way out.
class ComputedValues {
  public:
    ComputedValues() = default;
    ComputedValues(std::initializer_list<std::pair<QString, Value>> values);

    // Gives `name` the value, in place of one it had.
    void insert(const QString& name, Value value);
    const Value* find(const QString& name) const;

  private:
    std::vector<std::pair<QString, Value>> values_;
};

}  // namespace albor
