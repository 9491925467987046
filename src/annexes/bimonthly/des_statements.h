#pragma once

#include "generation/bimester_period.h"
#include "generation/entity_filter.h"
#include "platform/text/sql_text.h"
#include "platform/value/value.h"

namespace albor {

// The classification of one expenditure row: economic category (first nine characters),
// source of funds, budget unit, function, subfunction, program, project or activity.
struct DesClassification {
    Value catec, fonteRecurso, codlo, funcao, subfuncao, programa, projativ;
};

// The statements of the expenditure file.
namespace des_statements {

// Every classification of the year's allocations and of the carried-over commitments
// (CATEC, FONTERECURSO, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV), ordered by category.
SqlText mainQuery(const EntityFilter& filter);

// The programs (PROGRAMA, NOME), projects and activities (PROJATIV, NOME, PROGRAMA) and
// budget units (UNIDADE, NOME) that occur.
SqlText programQuery(const EntityFilter& filter);
SqlText projectQuery(const EntityFilter& filter);
SqlText unitQuery(const EntityFilter& filter);

// The budget figures of every classification at once: the classification columns of the main
// query, then the sums DOTAC, ALTDO, EMPMES, EMPATUAL, LIQMES, LIQATUAL, PAGOATUAL, per group.
SqlText figuresByClassification(const BimesterPeriod& period, const EntityFilter& filter);

// The carried-over commitments liquidated before the year, with the category they were
// committed under (CATEC, PKEMP).
SqlText liquidatedBeforeTheYear(const EntityFilter& filter);
// Every carried-over commitment with its classification as the figures match it (PKEMP,
// the classification columns, VADEM).
SqlText carriedOverCommitments(const EntityFilter& filter);

// The same figures and carried-over amount for one classification, as statements run once per
// row of the main query. The generator sums the grouped rows above instead; these are the
// reference those sums must equal.
namespace per_row {
SqlText figures(const BimesterPeriod& period, const EntityFilter& filter,
                const DesClassification& row);
SqlText carriedOver(const EntityFilter& filter, const DesClassification& row);
}  // namespace per_row

}  // namespace des_statements
}  // namespace albor
