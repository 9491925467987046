#pragma once

#include "generation/bimester_period.h"
#include "generation/run_inputs.h"
#include "platform/text/sql_text.h"

namespace albor {

// The bimester, year and entity the works file is made for. Works are kept by entity only:
// the fund choice plays no part, and the consolidated delivery lists every entity's works.
struct ObrasScope {
    BimesterPeriod period;
    QString year;    // ANO
    QString entity;  // empty when no entity condition applies
};

ObrasScope obrasScopeOf(const RunInputs& inputs, const BimesterPeriod& period);

// The four statements of the works file, in the order their records are written. Works and
// contracts are selected by their own reference month and year, events and additives by their
// date; the entity is always that of the work (ALBOR_OBRA). None is run per row.
namespace obras_statements {

// The works of the bimester (IDOBRA, OBRA, ..., OBS).
SqlText works(const ObrasScope& scope);
// The contracts of the bimester (IDSERVICO, IDOBRA, SERVICO, ..., FISCALCONTRATO).
SqlText contracts(const ObrasScope& scope);
// The monitoring events dated in the bimester (IDACOMPANHAMENTO, IDSERVICO, ...).
SqlText events(const ObrasScope& scope);
// The additives dated in the bimester (IDADITIVO, IDSERVICO, ...).
SqlText additives(const ObrasScope& scope);

}  // namespace obras_statements
}  // namespace albor
