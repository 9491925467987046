#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "platform/value/decimal.h"
#include "reports/modelo23_choices.h"

namespace albor::fb {
class Connection;
}

namespace albor::reports {

// One commitment's line of a section.
struct RestoAPagar {
    std::int64_t empenho = 0;  // NEMPG
    QDate dataInscricao;       // DATAE
    QString credor;            // DESFORNOME
    QString unidade;
    QString fonte;
    QString funcional;
    Decimal processado;
    Decimal naoProcessado;
};

using RestosAPagar = std::vector<RestoAPagar>;

// The three sections' rows, in the report's order.
struct Modelo23Rows {
    RestosAPagar inscritos;
    RestosAPagar pagos;
    RestosAPagar cancelados;
};

// Runs the three statements on the year's database, in the report's order.
Modelo23Rows readModelo23(fb::Connection& conexao, const Modelo23Choices& choices);

}  // namespace albor::reports
