#pragma once

#include <vector>

#include "courtdb/movement_import.h"

namespace albor::courtdb {

// A mapping whose rows follow the table's field list: each field's row is the field number
// followed by the values the mapping finds for it.
class FieldMapping : public ImportMapping {
  public:
    void rows(const std::vector<int>& fields, const RowSink& sink) final {
        for (const int campo : fields)
            sink({campo, withField(campo, values(campo))});
    }

  protected:
    // The field's values, in the order of columns() after the field.
    virtual std::vector<Value> values(int campo) = 0;
};

}  // namespace albor::courtdb
