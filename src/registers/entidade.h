#pragma once

#include "registers/court_code_register.h"

namespace albor {

// The court's code (COD_TCE) of every entity of the municipality, the code each delivery in
// the entity's name carries.
class TFrmEntidade : public CourtCodeRegister {
    Q_OBJECT

  public:
    static inline const QString kTitle =
        QStringLiteral("  Relacionamento entre Empresa e Orgão TCE/QZ");

    explicit TFrmEntidade(RegisterServices services, QWidget* parent = nullptr);
};

}  // namespace albor
