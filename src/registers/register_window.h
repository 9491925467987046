#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/qt/data_grid.h"
#include "platform/ui/qt/field_controls.h"
#include "registers/pick_list.h"
#include "registers/register_cycle.h"
#include "registers/register_services.h"

namespace albor {

// How a field is edited. A long text and a choice take a whole row of the form.
enum class FieldKind { Text, LongText, Date, Choice };

// One labelled edit of a register window. A field without a label is the second box of the
// field before it ("Mês/Ano Refer.": month, then year).
struct FormField {
    QString field;
    QString label;
    FieldKind kind = FieldKind::Text;
    // Enter and Down move to the next control, Up to the previous one.
    bool navigates = true;
    // A choice's stored values and their texts.
    std::vector<std::pair<QString, QString>> choices = {};
};

// The list the code edit's search button opens, and the column copied back from its row.
struct PickListUse {
    std::function<std::unique_ptr<PickList>(fb::Connection&, QWidget* owner)> create;
    QString sql;
    QString keyColumn;
};

// What a register window shows besides its cycle.
struct RegisterForm {
    QString header;
    std::vector<FormField> fields;           // in tab order; the code field's edit is DBEdit4
    std::vector<ColumnCaption> gridColumns;  // every column of the table
    PickListUse pickList;
    ui::RowColours rowColours = ui::RegisterRowDelegate::kWorksColours;
};

// A register window: tool bar "Incluir", "Alterar", "Excluir"; one labelled data-aware edit
// per field, the code edit with its search button; the grid of the working copy; "Confirmar"
// and "Fechar". Browsing the grid, or editing one row in the edits; the cycle's rules are
// RegisterCycle's, the window switches the controls and moves the focus.
class RegisterWindow : public QDialog {
    Q_OBJECT

  public:
    // Room for the edits and a grid of some rows, on a 1366 by 768 screen.
    static constexpr int kWidth = 760;
    static constexpr int kHeight = 640;

    RegisterWindow(RegisterDefinition definition, RegisterForm form, RegisterServices services,
                   QWidget* parent);

    RegisterCycle& cycle() { return cycle_; }
    ClientDataset& rows() { return cycle_.rows(); }
    // The control of a field.
    QWidget* control(const QString& field) const;

    QLabel* cabecalho;
    QToolButton* RzBitBtn1;   // "Incluir"
    QToolButton* BTNALTERA;   // "Alterar"
    QToolButton* RzBitBtn3;   // "Excluir"
    ui::FieldEdit* DBEdit4;   // the code edit; none when the register has no code field
    QToolButton* locempresa;  // its search button
    ui::DataGrid* DBGrid1;
    QPushButton* BtnConfirma;
    QPushButton* BtnFechar;

    void FormShow();
    void RzBitBtn1Click();
    void BTNALTERAClick();
    void RzBitBtn3Click();
    void BtnConfirmaClick();
    void BtnFecharClick();
    void DBEdit4Exit();
    void locempresaClick();
    void DBEdit4KeyDown(int key);

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QWidget* buildEdits();
    ui::FieldControl* makeControl(const FormField& field, QWidget* parent);
    void buildLayout(QWidget* edits);
    void connectHandlers();
    void enterEditMode();
    void leaveEditMode();
    void showRows();
    void showRecord();
    void storeEdits();
    QWidget* firstEdit() const;

    RegisterServices services_;
    RegisterForm form_;
    RegisterCycle cycle_;
    std::vector<ui::FieldControl*> controls_;
    std::vector<const QObject*> navigating_;  // the edits Enter and the arrows move from
    bool checkingCode_ = false;
};

}  // namespace albor
