#pragma once

#include "registers/register_window.h"

namespace albor {

// The register of the additives of each contract.
class TFrmAditObra : public RegisterWindow {
    Q_OBJECT

  public:
    static inline const QString kHeader = QStringLiteral("Cadastro de Aditivos de Contrato");

    explicit TFrmAditObra(RegisterServices services, QWidget* parent = nullptr);
};

}  // namespace albor
