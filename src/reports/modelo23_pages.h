#pragma once

#include <QDateTime>

#include "reports/modelo23_rows.h"
#include "reports/report_page.h"

namespace albor::reports {

inline constexpr const char* kModelo23Title =
    "MODELO 23 - RELAÇÃO CONSOLIDADA DE RESTOS A PAGAR PROCESSADOS E NÃO PROCESSADOS";

// What a printed report says it covers and when it was issued.
struct Modelo23Heading {
    QString entidade;  // the entity list's item: "0000 - CONSOLIDADO", "0001 - PREFEITURA ..."
    QDate ate;         // "Situação até"
    QDateTime emitido;
};

// The report on A4 landscape: the title, the entity and the date it stands at on the first
// page, the registered, paid and cancelled sections one after the other (a section going on
// over a page break repeats its column headings), each with its total, then the two lines
// for handwritten justifications; at the foot of every page the time of issue and
// "Página N de M". Columns are wide enough for whatever their statements return.
ReportPages modelo23Pages(const Modelo23Rows& rows, const Modelo23Heading& heading);

// An amount as the report prints it: "1.234,50", "-7,00".
QString reportAmount(const Decimal& value);

}  // namespace albor::reports
