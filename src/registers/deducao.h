#pragma once

#include <QLabel>

#include "registers/court_code_register.h"
#include "registers/deduction_scheme.h"

namespace albor {

class TFrmPesTCE;

// The court revenue code (COD_TCE) of every revenue deduction, in whichever scheme the year's
// budget keeps them (95 codes in the deduction register, 97 codes among the allocations).
// The code is typed in the grid or chosen among the court's codes beginning with 9.
class TFrmDeducao : public CourtCodeRegister {
    Q_OBJECT

  public:
    static inline const QString kTitle = QStringLiteral("Classifica Receita de Dedução");

    explicit TFrmDeducao(RegisterServices services, QWidget* parent = nullptr);

    DeductionScheme scheme() const { return scheme_; }

    QLabel* LblRec;
    QPushButton* pesq;

    void FormShow() override;
    void pesqClick();
    void DBGrid1KeyDown(int key);

  protected:
    void modeChanged(bool editing) override;

  private:
    void takeCourtCode(TFrmPesTCE& search);

    DeductionScheme scheme_ = DeductionScheme::None;
};

}  // namespace albor
