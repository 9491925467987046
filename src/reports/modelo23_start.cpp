/*
 * Reads the product's entity and year from cadcli and builds the entity list, with the
 * consolidated item first.
 */
#include "reports/modelo23_start.h"

#include "platform/firebird/firebird.h"
#include "reports/modelo23_choices.h"

namespace albor::reports {

Modelo23Start readModelo23Start(fb::Connection& conexao) {
    Modelo23Start start;
    fb::ResultSet cadcli = conexao.query(QStringLiteral("select * from cadcli"));
    // Only the first cadcli row is read, and with none the entity and year stay 0.
    if (cadcli.next()) {
        start.empresa = static_cast<int>(cadcli.value(QStringLiteral("empresa")).toInteger());
        start.exercicio = static_cast<int>(cadcli.value(QStringLiteral("Mexer")).toInteger());
    }
    cadcli.close();
    start.entidades << QString::fromLatin1(kConsolidado);
    fb::ResultSet entities = conexao.query(QStringLiteral("SELECT * FROM TABEMPRESA"));
    while (entities.next()) {
        const int number = static_cast<int>(entities.value(QStringLiteral("EMPRESA")).toInteger());
        if (number == start.empresa)
            start.selecionada = static_cast<int>(start.entidades.size());
        start.entidades << entidadeItem(number, entities.value(QStringLiteral("nome")).toString());
    }
    return start;
}

}  // namespace albor::reports
