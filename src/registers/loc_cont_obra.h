#pragma once

#include "registers/pick_list.h"

namespace albor {

// The works' contracts, to choose the one an event or an additive belongs to.
class TFrmLocContObra : public PickList {
    Q_OBJECT

  public:
    static inline const QString kHeader = QStringLiteral("Pesquisa Contrato de Obras");

    TFrmLocContObra(fb::Connection& conexao, QWidget* parent);
};

}  // namespace albor
