#pragma once

#include <QDialog>
#include <QPushButton>

#include "platform/dataset/client_dataset.h"
#include "platform/ui/qt/data_grid.h"
#include "registers/register_services.h"
#include "registers/revenue_search_box.h"

namespace albor {

class TFrmPesTCE;

// The revenue classification register: the court code (COD_TCE) of every revenue code of the
// year, set by the automatic classification or by hand. Browsing at start; "&Alterar" enters
// editing, "&Confirmar" saves, "Cancela&r" discards.
class TFrmClassRec : public QDialog {
    Q_OBJECT

  public:
    static inline const QString kTitle = QStringLiteral("  Classificação das Receitas");

    explicit TFrmClassRec(RegisterServices services, QWidget* parent = nullptr);

    ClientDataset& revenues() { return CdsReceitas; }

    ui::DataGrid* DBGrid1;
    RevenueSearchBox* consulta;
    QLineEdit* MaskEdit1;
    QPushButton* pesq;
    QPushButton* reclassificar;
    QPushButton* alterar;
    QPushButton* Confirmar;
    QPushButton* Fechar;

    void FormShow();
    void pesquisarClick();
    void alterarClick();
    void pesqClick();
    void ConfirmarClick();
    void FecharClick();
    void reclassificarClick();
    void DBGrid1KeyDown(int key);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildLayout();
    void connectHandlers();
    void reopenRevenues();
    void leaveEditMode();
    bool question(const QString& text);
    void takeCourtCode(TFrmPesTCE& search);
    void changeEveryRowWithCode(const QString& former, const QString& chosen);

    RegisterServices services_;
    ClientDataset CdsReceitas{QStringLiteral("CdsReceitas")};
};

}  // namespace albor
