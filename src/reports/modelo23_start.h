#pragma once

#include <QStringList>

namespace albor::fb {
class Connection;
}

namespace albor::reports {

// What the report's choices start from: the product's year and entity, and the entity list.
struct Modelo23Start {
    int exercicio = 0;
    int empresa = 0;
    QStringList entidades;  // "0000 - CONSOLIDADO", then one item per entity
    int selecionada = 0;    // the product's own entity, or the consolidated item
};

Modelo23Start readModelo23Start(fb::Connection& conexao);

}  // namespace albor::reports
