#pragma once

#include "generation/run_inputs.h"
#include "platform/text/sql_text.h"

namespace albor {

// The entity or fund condition of the annex statements, on the allocation table's alias.
// Empty for the consolidated delivery (entity "0").
class EntityFilter {
  public:
    explicit EntityFilter(const RunInputs& inputs);

    bool isEmpty() const { return column_.isEmpty(); }
    // " AND B.EMPRESA = ? " or " AND B.FUNDO = ? ", on the alias given.
    SqlText andCondition(const QString& alias = QStringLiteral("B")) const;
    // " WHERE B.EMPRESA = ? " or " WHERE B.FUNDO = ? ".
    SqlText whereCondition(const QString& alias = QStringLiteral("B")) const;

  private:
    QString column_;
    QString value_;
};

}  // namespace albor
