#pragma once

#include <QPushButton>

#include "registers/court_code_register.h"
#include "registers/revenue_search_box.h"

namespace albor {

class TFrmPesTCE;

// The revenue classification register: the court code (COD_TCE) of every revenue code of the
// year, set by the automatic classification or by hand. Browsing at start; "&Alterar" enters
// editing, "&Confirmar" saves, "Cancela&r" discards.
class TFrmClassRec : public CourtCodeRegister {
    Q_OBJECT

  public:
    static inline const QString kTitle = QStringLiteral("  Classificação das Receitas");

    explicit TFrmClassRec(RegisterServices services, QWidget* parent = nullptr);

    ClientDataset& revenues() { return rows(); }

    RevenueSearchBox* consulta;
    QLineEdit* MaskEdit1;
    QPushButton* pesq;
    QPushButton* reclassificar;

    void pesquisarClick();
    void pesqClick();
    void reclassificarClick();
    void DBGrid1KeyDown(int key);

  protected:
    void modeChanged(bool editing) override;

  private:
    void connectHandlers();
    bool question(const QString& text);
    void takeCourtCode(TFrmPesTCE& search);
    void changeEveryRowWithCode(const QString& former, const QString& chosen);
};

}  // namespace albor
