#pragma once

#include "generation/bimester_period.h"
#include "generation/entity_filter.h"
#include "generation/sql_text.h"

namespace albor {

// The bimester and year the cash advances file is made for, with its entity or fund condition.
struct SupScope {
    BimesterPeriod period;
    QString year;  // ANO
    EntityFilter filter;
};

// The statements of the cash advances file.
namespace sup_statements {

// The cash advances (commitments of type 'AD') granted in the bimester to servants.
SqlText advances(const SupScope& scope);

// The accountings of every advance, whatever their date: its returns (entries of type 'DA'
// with the advance's commitment number, GROUP_KEY), one row per process, return date and
// rendering date, each with the earliest date and the total of the advances of its process.
// Run once for the whole file: per advance, the sums over the process would read the
// commitments table whole for each advance.
SqlText accountings(const SupScope& scope);

}  // namespace sup_statements
}  // namespace albor
