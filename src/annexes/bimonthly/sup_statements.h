#pragma once

#include "generation/bimester_period.h"
#include "generation/entity_filter.h"
#include "platform/text/sql_text.h"

namespace albor {

// The bimester and year the cash advances file is made for, with its entity or fund condition.
struct SupScope {
    BimesterPeriod period;
    QString year;  // ANO
    EntityFilter filter;
};

// The statements of the cash advances file. The accountings of the advances are read once for
// the whole file, from three statements without outer joins: per advance, or through outer
// joins to tables without an index on their keys, they would read those tables whole for each
// advance or return.
namespace sup_statements {

// The cash advances (commitments of type 'AD') granted in the bimester to servants.
SqlText advances(const SupScope& scope);

// The returns of every advance, whatever their date: the entries of type 'DA' (PKEMP), with the
// commitment number of their advance (GROUP_KEY), process, date and value.
SqlText returns(const SupScope& scope);
// The renderings of accounts of the entries (PKEMP, DTPRESTACAO).
SqlText renderings();
// The earliest date (DATAENTREGA) and the total (VALOR) of the advances of each process (PROC).
SqlText advancesByProcess();

}  // namespace sup_statements
}  // namespace albor
