#pragma once

#include "registers/register_window.h"

namespace albor {

// The register of the municipality's public works, each of an entity.
class TFrmCadObra : public RegisterWindow {
    Q_OBJECT

  public:
    static inline const QString kHeader = QStringLiteral("Cadastro de Obras");

    explicit TFrmCadObra(RegisterServices services, QWidget* parent = nullptr);
};

}  // namespace albor
