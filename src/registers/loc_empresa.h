#pragma once

#include "registers/pick_list.h"

namespace albor {

// The entities of the year, to choose the one a work belongs to.
class TFrmLocEmpresa : public PickList {
    Q_OBJECT

  public:
    static inline const QString kHeader = QStringLiteral("Pesquisa Entidades");

    TFrmLocEmpresa(fb::Connection& conexao, QWidget* parent);
};

}  // namespace albor
