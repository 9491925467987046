#pragma once

#include "registers/register_window.h"

namespace albor {

// The register of the service contracts of each work.
class TFrmContratoObra : public RegisterWindow {
    Q_OBJECT

  public:
    static inline const QString kHeader = QStringLiteral("Contrato de Obras");

    explicit TFrmContratoObra(RegisterServices services, QWidget* parent = nullptr);
};

}  // namespace albor
