#pragma once

#include "generation/bimester_period.h"
#include "generation/entity_filter.h"
#include "platform/text/sql_text.h"

namespace albor {

// How the municipality codes its deduction revenues: under "95" (entries point to the
// deduction allocation through RECEIT.FICHADEDUZ) or under "97".
enum class DeductionMode { Mode95, Mode97 };

// The statements of the revenue file.
namespace rec_statements {

// The first row's REC decides the mode.
QString deductionModeQuery();
DeductionMode modeFromPrefix(const QString& rec);

// Court code, source and the four figures, per court code and source.
SqlText mainQuery(DeductionMode mode, const BimesterPeriod& period, const EntityFilter& filter);

// The sources of funds that occur (FONTERECURSO, FONCODIGODESCR).
SqlText sourcesQuery(DeductionMode mode, const BimesterPeriod& period, const EntityFilter& filter);

}  // namespace rec_statements
}  // namespace albor
