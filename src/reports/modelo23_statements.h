#pragma once

#include "platform/text/sql_text.h"
#include "reports/modelo23_choices.h"

namespace albor::reports {

// The statements of the report's three sections. Each gives the columns NEMPG, DATAE,
// DESFORNOME, UNIDADE, FONTE and FUNCIONAL, then the processed and the not-processed
// amount under the aliases its section names.

// Remaining payables registered: what the year's budget commitments still owe on
// 31 December of the year.
SqlText inscritosStatement(const Modelo23Choices& choices);
// What was paid of the carried-over commitments up to the chosen date.
SqlText pagosStatement(const Modelo23Choices& choices);
// What was cancelled of the carried-over commitments up to the chosen date.
SqlText canceladosStatement(const Modelo23Choices& choices);

}  // namespace albor::reports
