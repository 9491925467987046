#pragma once

#include "registers/pick_list.h"

namespace albor {

// The works, to choose the one a contract belongs to.
class TFrmLocObra : public PickList {
    Q_OBJECT

  public:
    static inline const QString kHeader = QStringLiteral("Pesquisa Obras");

    TFrmLocObra(fb::Connection& conexao, QWidget* parent);
};

}  // namespace albor
