#pragma once

#include "generation/bimester_period.h"
#include "generation/entity_filter.h"
#include "platform/text/sql_text.h"
#include "platform/value/value.h"

namespace albor {

// One row of the function file: function, subfunction and kind ("1" ordinary, "2"
// intra-budget, that is of application modality 91).
struct DpfClassification {
    Value funcao, subfuncao, tipo;
};

// The statements of the function file.
namespace dpf_statements {

// Every function, subfunction and kind of the year's allocations and of the carried-over
// commitments (FUNCAO, SUBFUNCAO, TIPO), ordered by function.
SqlText mainQuery(const EntityFilter& filter);

// The figures of every function, subfunction and modality at once (FUNCAO, SUBFUNCAO,
// MODALIDADE, then the sums DOTAC, ALTDO, EMPMES, EMPATUAL, LIQMES, LIQATUAL).
SqlText figuresByClassification(const BimesterPeriod& period, const EntityFilter& filter);

// The carried-over commitments liquidated before the year, with their former function and
// subfunction and their allocation's modality (FUNCAO, SUBFUNCAO, MODALIDADE, PKEMP).
SqlText liquidatedBeforeTheYear(const EntityFilter& filter);
// Every carried-over commitment (PKEMP, FUNCAO, SUBFUNCAO, MODALIDADE, VADEM).
SqlText carriedOverCommitments(const EntityFilter& filter);

// The figures and the carried-over amount of one row, as statements run once per row of the
// main query: the reference the generator's sums must equal.
namespace per_row {
SqlText figures(const BimesterPeriod& period, const EntityFilter& filter,
                const DpfClassification& row);
SqlText carriedOver(const EntityFilter& filter, const DpfClassification& row);
}  // namespace per_row

}  // namespace dpf_statements
}  // namespace albor
