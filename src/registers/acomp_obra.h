#pragma once

#include "registers/register_window.h"

namespace albor {

// The register of the monitoring events of each contract.
class TFrmAcompObra : public RegisterWindow {
    Q_OBJECT

  public:
    static inline const QString kHeader = QStringLiteral("Acompanhamento de Obras");

    explicit TFrmAcompObra(RegisterServices services, QWidget* parent = nullptr);
};

}  // namespace albor
