#pragma once

#include "reports/modelo23_rows.h"
#include "reports/report_page.h"

namespace albor::reports {

inline constexpr const char* kModelo23Title =
    "MODELO 23 - RELAÇÃO CONSOLIDADA DE RESTOS A PAGAR PROCESSADOS E NÃO PROCESSADOS";

// The report on A4 landscape: the title on the first page, the registered, paid and
// cancelled sections one after the other (a section going on over a page break repeats
// its column headings), each with its total, then the two lines for handwritten
// justifications, and "Página N de M" at the foot of every page.
ReportPages modelo23Pages(const Modelo23Rows& rows);

// An amount as the report prints it: "1.234,50", "-7,00".
QString reportAmount(const Decimal& value);

}  // namespace albor::reports
