#pragma once

#include <QString>
#include <vector>

#include "platform/dataset/field_def.h"
#include "platform/dataset/provider.h"
#include "platform/value/value.h"

namespace albor {

struct SqlStatement {
    QString sql;
    std::vector<Value> parameters;
};

// Writes the INSERT, UPDATE and DELETE statements that put a record's change into its table,
// with quoted identifiers and every value a bound parameter. UPDATE and DELETE find the row
// by the fields given as locating fields (null originals as IS NULL).
class UpdateStatements {
  public:
    UpdateStatements(const Provider& provider, const QString& table,
                     const std::vector<FieldDef>& fields, std::vector<int> locatingFields);

    SqlStatement insert(const std::vector<Value>& values) const;
    // Sets the fields whose values differ from the original ones; an empty sql when none do.
    SqlStatement update(const std::vector<Value>& original, const std::vector<Value>& values) const;
    SqlStatement remove(const std::vector<Value>& original) const;

  private:
    void appendWhere(SqlStatement& statement, const std::vector<Value>& original) const;
    bool writable(std::size_t field) const { return !fields_[field].packet.readOnly; }

    QString table_;
    std::vector<QString> columns_;  // quoted
    const std::vector<FieldDef>& fields_;
    std::vector<int> locating_;
};

}  // namespace albor
