#pragma once

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <vector>

#include "platform/dataset/client_dataset.h"
#include "platform/ui/qt/data_grid.h"
#include "registers/register_services.h"

namespace albor {

// What sets one court-code register apart: its title, the columns of its grid (the ones the
// user types into are not read-only), the boxes of its save and its row colours.
struct CourtCodeRegisterDefinition {
    QString title;
    QString datasetName;
    std::vector<ui::GridColumn> columns;
    ui::Message saved;
    ui::Message notSaved;
    ui::RowColours rowColours = ui::RegisterRowDelegate::kClassificationColours;
    // A double click on the grid does what "&Alterar" does.
    bool alterOnDoubleClick = false;
    // Every row the database refuses is explained at once (TrataErro) before the outcome box.
    bool explainRefusals = false;
    // What a court code changed in a row must be (the row being the dataset's current one):
    // the refusal's text, or nothing when the code can be saved.
    std::function<QString(ClientDataset& row)> codeRefusal = {};
    // Court revenue codes: one that the court's table does not hold is saved only when the user
    // says so, since a new table may lag behind the court.
    bool asksAboutUnknownRevenueCodes = false;
};

// The revenue registers (classification and deductions): the revenue code, its name and its
// court code, the same boxes for the save, unknown court codes saved only when the user says so.
CourtCodeRegisterDefinition revenueCodeRegister(QString title, QString datasetName,
                                                std::function<QString(ClientDataset&)> codeRefusal);

// The entity and fund registers: their own columns before the court code, the same boxes and
// colours (the fund register names the entity in its error box too), "&Alterar" on a double
// click.
CourtCodeRegisterDefinition entityCodeRegister(QString title, QString datasetName,
                                               std::vector<ui::GridColumn> columns,
                                               std::function<QString(ClientDataset&)> codeRefusal);

// A register that lists rows in a grid, read-only until "&Alterar", after which a court code
// can be typed in any row; "&Confirmar" writes every change in the program-wide transaction,
// "Fecha&r" closes and "Cancela&r" drops what was not saved. A refused save rolls back, keeps
// the changes pending and stays in edit mode.
class CourtCodeRegister : public QDialog {
    Q_OBJECT

  public:
    // The court code's column, in every one of these registers.
    static inline const QString kCodTce = QStringLiteral("COD_TCE");

    CourtCodeRegister(CourtCodeRegisterDefinition definition, RegisterServices services,
                      QWidget* parent);
    ~CourtCodeRegister() override;

    ClientDataset& rows() { return Cds; }

    ui::DataGrid* DBGrid1;
    QPushButton* alterar;
    QPushButton* Confirmar;
    QPushButton* Fechar;

    virtual void FormShow();
    void alterarClick();
    void ConfirmarClick();
    void FecharClick();

  protected:
    // Points the rows at their statement and at the table their changes go back to.
    void useRows(const QString& sql, const UpdateSettings& update);
    void reopenRows();
    // The court codes as they are now count as stored (they were written another way).
    void rememberStoredCodes();
    // Called after the buttons were switched: the window's own controls follow the mode.
    virtual void modeChanged(bool editing);

    void showEvent(QShowEvent* event) override;

    RegisterServices services_;
    QVBoxLayout* layout_;
    QHBoxLayout* buttons_;

  private:
    void connectHandlers();
    void leaveEditMode();
    // Every court code changed since the rows were read can be saved; otherwise, after its
    // box, the grid is on that code's cell and false.
    bool changedCodesCanBeSaved();
    bool codeCanBeSaved(const QString& code, QStringList& accepted,
                        const std::function<bool(const QString&)>& inCourtTable);
    void focusCode(int row);

    CourtCodeRegisterDefinition definition_;
    ClientDataset Cds;
    std::vector<QString> storedCodes_;  // by row, as last read or saved
};

}  // namespace albor
