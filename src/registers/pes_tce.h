#pragma once

#include <QDialog>
#include <QPushButton>
#include <functional>

#include "platform/dataset/client_dataset.h"
#include "platform/ui/qt/data_grid.h"
#include "registers/revenue_search_box.h"

namespace albor {

// The court's revenue table "CODRE_TCE_QZ.XML", to choose a court revenue code from.
// Closed with "&Confirmar" its result is Accepted and the chosen code is the current row's.
class TFrmPesTCE : public QDialog {
    Q_OBJECT

  public:
    static inline const QString kTitle = QStringLiteral("  Tabela de Receitas do TCE/QZ");
    // "99999999;1;_" of the platform's masks: eight optional digits, "_" for a blank.
    static inline const QString kCodeMask = QStringLiteral("00000000;_");

    // Loads the table from the folder of path code "TD"; a missing file raises the platform's
    // file error.
    TFrmPesTCE(const std::function<QString(const QString&)>& caminhoSistema,
               QWidget* parent = nullptr);

    ClientDataset& table() { return CdsTCE; }
    // Restricts the table to the rows a filter text lets through (" CODRE LIKE '9%' ").
    void restrictTo(const QString& filterText);
    // Moves to the row of exactly this court code; false (staying put) when there is none.
    bool locateCode(const QString& codre);

    ui::DataGrid* DBGrid1;
    RevenueSearchBox* consulta;
    QLineEdit* MaskEdit1;
    QPushButton* Confirmar;
    QPushButton* Cancelar;

    void pesquisarClick();
    void modeChosen(int index);

  private:
    void buildLayout();

    ClientDataset CdsTCE{QStringLiteral("CdsTCE")};
};

}  // namespace albor
