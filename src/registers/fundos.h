#pragma once

#include "registers/court_code_register.h"

namespace albor {

// The court's code (COD_TCE) of every fund, the code each delivery in the fund's name carries.
class TFrmFundos : public CourtCodeRegister {
    Q_OBJECT

  public:
    static inline const QString kTitle =
        QStringLiteral("  Relacionamento entre Fundo e Orgão do TCE/QZ");

    explicit TFrmFundos(RegisterServices services, QWidget* parent = nullptr);
};

}  // namespace albor
