#pragma once

#include "platform/value/value.h"

namespace albor {

// A sum as the database's SUM gives it: NULL until a value that is not NULL is added.
class NullableSum {
  public:
    void add(const Value& value) {
        if (value.isNull())
            return;
        sum_ += value.toDecimal();
        null_ = false;
    }
    bool isNull() const { return null_; }
    // COALESCE(SUM(...), 0).
    Decimal orZero() const { return sum_.rescaled(2); }
    // CAST(SUM(...) AS NUMERIC(18,2)): NULL stays NULL.
    Value asMoney() const { return null_ ? Value() : Value(orZero()); }

  private:
    Decimal sum_;
    bool null_ = true;
};

}  // namespace albor
