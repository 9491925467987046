#pragma once

#include <QDialog>
#include <QPushButton>
#include <vector>

#include "platform/dataset/client_dataset.h"
#include "platform/ui/qt/data_grid.h"
#include "platform/ui/qt/field_controls.h"
#include "registers/register_services.h"

namespace albor {

// The budget units of the year (those of power 99 left out) with the number and date of the
// law that created each, which the managing-units file delivers. The grid is read-only; after
// "&Alterar" the current unit's law is typed in the edits below it.
class TFrmUnidadeOrcam : public QDialog {
    Q_OBJECT

  public:
    static inline const QString kTitle = QStringLiteral("  Unidades Orçamentárias");
    static inline const QString kRowsSql = QStringLiteral(
        "SELECT * FROM TABUNIDADE \nWHERE\nTABUNIDADE.poder <> '99'\nORDER BY NOME ASCENDING");

    explicit TFrmUnidadeOrcam(RegisterServices services, QWidget* parent = nullptr);

    ClientDataset& rows() { return CdsUnidade; }

    ui::DataGrid* DBGrid1;
    ui::FieldEdit* DBEdit1;          // "Poder"
    ui::FieldEdit* DBEdit2;          // "Orgão"
    ui::FieldEdit* DBEdit3;          // "Unid."
    ui::FieldEdit* DBEdit4;          // "Descrição"
    ui::FieldEdit* DBEdit5;          // "Lei Nº"
    ui::FieldDateEdit* DBDateEdit1;  // "Data da Lei"
    QPushButton* btnalterar;
    QPushButton* btnok;
    QPushButton* btncancel;

    void FormShow();
    void btnalterarClick();
    void btnokClick();
    void btncancelClick();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* buildEdits();
    void buildLayout(QWidget* edits);
    void connectHandlers();
    void browseMode();
    void editMode();
    void reopenRows();
    void showRecord();
    std::vector<Value> currentUnit();

    RegisterServices services_;
    ClientDataset CdsUnidade{QStringLiteral("CdsUnidade")};
    std::vector<ui::FieldControl*> controls_;
};

}  // namespace albor
