/*
 * A generic register window built from a definition and a form description. It has a header band,
 * an Incluir/Alterar/Excluir toolbar, a form of edits laid out by FormGrid, a grid over the
 * cycle's working copy, and Confirmar/Fechar. The window keeps no row state of its own: each edit
 * loads from and stores into the cycle's current row, and the cycle decides how saving, cancelling
 * and deleting end. Whether Confirmar is enabled marks edit mode: Fechar and Escape cancel while
 * editing and close otherwise. The optional code edit (DBEdit4) checks its typed code on leaving
 * and opens the pick list when the code does not exist.
 */
#include "registers/register_window.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "errors/exception_handler.h"
#include "platform/ui/qt/browse_edit_switch.h"
#include "registers/register_buttons.h"

namespace albor {
namespace {

// Tool buttons take no focus, so clicking Incluir or Excluir never moves focus out of the code
// edit and never starts its code check.
QToolButton* toolButton(const char* name, const QString& caption, QToolBar* bar) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(button);
    return button;
}

// Leaving a control for another of the same window; not the window losing the focus to
// another one (a pick list) or to a menu.
bool leavesForAnotherControl(const QEvent* event) {
    if (event->type() != QEvent::FocusOut)
        return false;
    // A focus loss caused by the window deactivating (a pick list or message box opening) or by a
    // popup does not count, so only moving within the window triggers the code check.
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// Lays the edits out two to a row in tab order, each after its label; a long text or a choice
// takes a row of its own, and a field without a label joins the box of the field before it.
class FormGrid {
  public:
    // Labels sit in grid columns 0 and 2 and edits in 1 and 3; only the edit columns stretch.
    explicit FormGrid(QWidget* panel) : panel_(panel), grid_(new QGridLayout(panel)) {
        grid_->setColumnStretch(1, 1);
        grid_->setColumnStretch(3, 1);
    }

    // The box the widget was put in, for what goes beside it.
    QHBoxLayout* add(const FormField& field, QWidget* widget) {
        // A label-less field that comes first has no box to join, so it gets its own cell with an
        // empty label.
        if (field.label.isEmpty() && last_) {
            last_->addWidget(widget, 1);
            return last_;
        }
        // For Text, Text, LongText: the first goes to row 0, column 0, then column_ becomes 1; the
        // second goes to row 0, grid columns 2 and 3, then row 1; the LongText goes to row 1 with
        // its edit spanning grid columns 1 to 3, then row 2.
        const bool wholeRow = field.kind == FieldKind::LongText || field.kind == FieldKind::Choice;
        if (wholeRow && column_ != 0)
            nextRow();
        last_ = new QHBoxLayout;
        last_->addWidget(widget, 1);
        if (field.kind == FieldKind::Choice) {
            // A choice takes all four grid columns and has no separate label.
            grid_->addLayout(last_, row_, 0, 1, 4);  // the group's title is its label
        } else {
            grid_->addWidget(new QLabel(field.label, panel_), row_, column_ * 2);
            grid_->addLayout(last_, row_, column_ * 2 + 1, 1, wholeRow ? 3 : 1);
        }
        if (wholeRow || column_ != 0)
            nextRow();
        else
            column_ = 1;
        return last_;
    }

  private:
    void nextRow() {
        ++row_;
        column_ = 0;
    }

    QWidget* panel_;
    QGridLayout* grid_;
    QHBoxLayout* last_ = nullptr;
    int row_ = 0;
    int column_ = 0;
};

}  // namespace

// DBEdit4 stays null unless a form field names the definition's code column; only then does the
// "..." button appear and the focus-out check run.
RegisterWindow::RegisterWindow(RegisterDefinition definition, RegisterForm form,
                               RegisterServices services, QWidget* parent)
    : QDialog(parent),
      cabecalho(new QLabel(form.header, this)),
      DBEdit4(nullptr),
      locempresa(new QToolButton(this)),
      DBGrid1(new ui::DataGrid(this)),
      BtnConfirma(registerButton(QStringLiteral("Confirmar"), this)),
      BtnFechar(registerButton(QStringLiteral("Fechar"), this)),
      services_(std::move(services)),
      form_(std::move(form)),
      cycle_(std::move(definition), services_.Conexao, services_.messages) {
    setWindowTitle(QStringLiteral("TCE - QZ"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    locempresa->setObjectName(QStringLiteral("locempresa"));
    locempresa->setText(QStringLiteral("..."));
    locempresa->setFocusPolicy(Qt::NoFocus);
    BtnConfirma->setObjectName(QStringLiteral("BtnConfirma"));
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    BtnConfirma->setEnabled(false);
    // buildEdits runs before the layout and before the "..." button's visibility is set, because
    // it is what finds the code edit and puts the button beside it.
    buildLayout(buildEdits());
    locempresa->setVisible(DBEdit4 != nullptr);
    // The grid shows the cycle's working copy itself, so moving in the grid moves the row the
    // edits load from.
    DBGrid1->setSource(rows(), readOnlyColumns(form_.gridColumns), handleException);
    DBGrid1->rowDelegate().setColours(form_.rowColours);
    connectHandlers();
}

QWidget* RegisterWindow::buildEdits() {
    auto* panel = new QWidget(this);
    FormGrid form(panel);
    QWidget* previous = nullptr;
    QString caption;
    for (const FormField& field : form_.fields) {
        // Every control is kept in form order; showRecord, storeEdits and control() all walk this
        // list.
        ui::FieldControl* control = makeControl(field, panel);
        controls_.push_back(control);
        // A second box goes by its first one's label ("Mês/Ano Refer.").
        if (!field.label.isEmpty())
            caption = field.label;
        control->setCaption(caption);
        QWidget* widget = control->widget();
        markDataAware(widget);
        widget->setObjectName(field.field);
        QHBoxLayout* cell = form.add(field, widget);
        // The code field must be a Text or LongText field, because its control is treated as a
        // FieldEdit.
        if (field.field == cycle_.definition().codeField) {
            DBEdit4 = static_cast<ui::FieldEdit*>(control);
            cell->addWidget(locempresa);
        }
        // Tab order follows form order, regardless of where FormGrid places each box.
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
    return panel;
}

ui::FieldControl* RegisterWindow::makeControl(const FormField& field, QWidget* parent) {
    ui::FieldControl* control = nullptr;
    switch (field.kind) {
        case FieldKind::Text:
        case FieldKind::LongText:
            control = new ui::FieldEdit(field.field, parent);
            break;
        case FieldKind::Date: {
            auto* date = new ui::FieldDateEdit(field.field, parent);
            date->setWorkingYear(services_.workingYear);
            control = date;
            break;
        }
        case FieldKind::Choice:
            // A choice returns early, so radio groups neither navigate with Enter and the arrow
            // keys nor get this window's event filter.
            return new ui::FieldRadioGroup(field.field, field.label, field.choices, parent);
    }
    if (field.navigates)
        navigating_.push_back(control->widget());
    control->widget()->installEventFilter(this);
    return control;
}

void RegisterWindow::buildLayout(QWidget* edits) {
    QFont font = cabecalho->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 4);
    cabecalho->setFont(font);
    auto* bar = new QToolBar(this);
    RzBitBtn1 = toolButton("RzBitBtn1", QStringLiteral("Incluir"), bar);
    BTNALTERA = toolButton("BTNALTERA", QStringLiteral("Alterar"), bar);
    RzBitBtn3 = toolButton("RzBitBtn3", QStringLiteral("Excluir"), bar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnConfirma);
    buttons->addWidget(BtnFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cabecalho);
    layout->addWidget(bar);
    layout->addWidget(edits);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(kWidth, kHeight);
}

void RegisterWindow::connectHandlers() {
    // Every button handler runs through guarded, so an error becomes the program's exception box
    // instead of leaving the slot half done.
    const auto on = [this](QAbstractButton* button, void (RegisterWindow::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    on(RzBitBtn1, &RegisterWindow::RzBitBtn1Click);
    on(BTNALTERA, &RegisterWindow::BTNALTERAClick);
    on(RzBitBtn3, &RegisterWindow::RzBitBtn3Click);
    on(BtnConfirma, &RegisterWindow::BtnConfirmaClick);
    on(BtnFechar, &RegisterWindow::BtnFecharClick);
    on(locempresa, &RegisterWindow::locempresaClick);
    // A double click on the grid is the same as Alterar on the clicked row.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
            [this] { guarded([this] { BTNALTERAClick(); }); });
    // Each change of current row reloads every edit from the new row.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { guarded([this] { showRecord(); }); });
}

// Returns null for an empty or unknown field name, such as the empty name of a save that failed in
// the database.
QWidget* RegisterWindow::control(const QString& field) const {
    for (ui::FieldControl* control : controls_)
        if (control->fieldName() == field)
            return control->widget();
    return nullptr;
}

void RegisterWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FormShow runs each time the window is shown, after Qt's own handling, so every showing
    // starts from browse mode with the table read again.
    guarded([this] { FormShow(); });
}

bool RegisterWindow::eventFilter(QObject* watched, QEvent* event) {
    if (DBEdit4 && watched == DBEdit4 && leavesForAnotherControl(event))
        guarded([this] { DBEdit4Exit(); });
    const bool navigates =
        std::find(navigating_.begin(), navigating_.end(), watched) != navigating_.end();
    // Only navigating controls get key handling; every other event goes on untouched.
    if (!navigates || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    guarded([this, key] { DBEdit4KeyDown(key); });
    // Returning false lets the edit still receive the key after focus has moved.
    return false;
}

// Escape does what "Fechar" does; a row being edited is only dropped after the user says so.
void RegisterWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
    guarded([this] {
        const ui::Message drop{QStringLiteral("Atenção"),
                               QStringLiteral("Deseja cancelar as alterações do registro?"),
                               ui::Icon::Question,
                               {ui::Button::Yes, ui::Button::No},
                               ui::Button::No};
        // When not editing, Escape closes at once; when editing, it cancels only after Yes.
        if (!BtnConfirma->isEnabled() || services_.messages.show(drop) == ui::Button::Yes)
            BtnFecharClick();
    });
}

void RegisterWindow::FormShow() {
    desabilita(this);
    BtnConfirma->setEnabled(false);
    BtnFechar->setEnabled(true);
    // The table is read again before the grid refreshes and the edits are loaded from its current
    // row.
    cycle_.show();
    showRows();
}

void RegisterWindow::showRows() {
    DBGrid1->refresh();
    showRecord();
}

void RegisterWindow::showRecord() {
    for (ui::FieldControl* control : controls_)
        control->load(rows());
}

QWidget* RegisterWindow::firstEdit() const {
    // Without a code edit, focus goes to the first form field, so a form needs at least one field.
    return DBEdit4 ? DBEdit4 : controls_.front()->widget();
}

void RegisterWindow::storeEdits() {
    for (ui::FieldControl* control : controls_)
        control->store(rows());
}

void RegisterWindow::enterEditMode() {
    abilita(this);
    firstEdit()->setFocus();
    BtnFechar->setEnabled(true);
    BtnFechar->setText(QStringLiteral("Cancela&r"));
    BtnConfirma->setEnabled(true);
}

void RegisterWindow::leaveEditMode() {
    desabilita(this);
    BtnFechar->setEnabled(true);
    BtnFechar->setText(QStringLiteral("Fecha&r"));
    BtnConfirma->setEnabled(false);
}

void RegisterWindow::RzBitBtn1Click() {
    // The edits are loaded after include, so they show the new row's starting values instead of
    // the previous row's.
    cycle_.include();
    showRecord();
    enterEditMode();
}

void RegisterWindow::BTNALTERAClick() {
    if (!cycle_.alter())
        return;
    showRecord();
    enterEditMode();
}

void RegisterWindow::BtnConfirmaClick() {
    // The typed values go into the row before confirm, so the mandatory and value checks see what
    // is on screen.
    storeEdits();
    const SaveOutcome outcome = cycle_.confirm();
    if (outcome.saved) {
        leaveEditMode();
        showRows();
        return;
    }
    // After a refusal the edits reload from the row, then focus goes to the field to fix, if there
    // is one.
    showRecord();
    if (QWidget* toFix = control(outcome.fieldToFix))
        toFix->setFocus();
}

void RegisterWindow::BtnFecharClick() {
    // A disabled Confirmar means browsing, so Fechar closes the window; otherwise it acts as
    // Cancelar.
    if (!BtnConfirma->isEnabled()) {
        close();
        return;
    }
    leaveEditMode();
    cycle_.cancel();
    showRows();
}

void RegisterWindow::RzBitBtn3Click() {
    cycle_.remove();
    // Reading the rows again would post a row still being edited.
    if (rows().state() == DatasetState::Browse)
        showRows();
}

// A code that does not exist always leads to the pick list.
void RegisterWindow::DBEdit4Exit() {
    // A focus-out raised while this check runs, including by the pick list it may open, is
    // ignored.
    if (checkingCode_)
        return;
    checkingCode_ = true;
    const auto done = qScopeGuard([this] { checkingCode_ = false; });
    // The typed text goes into the row first, so an existing code is kept even when no pick list
    // opens.
    DBEdit4->store(rows());
    const QString typed = DBEdit4->text();
    // An empty code is not checked; it is left to the mandatory fields at Confirmar.
    if (typed.isEmpty())
        return;
    if (!cycle_.codeExists(typed))
        locempresaClick();
}

void RegisterWindow::locempresaClick() {
    const PickListUse& use = form_.pickList;
    // The form decides which pick list to open and which statement it lists; the list is destroyed
    // when this click ends.
    std::unique_ptr<PickList> list = use.create(services_.Conexao, this);
    list->showRows(use.sql);
    // Cancel, or an accepted empty list, leaves the row's code as typed.
    if (services_.showModal(*list) == QDialog::Accepted && !list->rows().isEmpty()) {
        cycle_.takeCode(list->rows().fieldByName(use.keyColumn).value());
        DBEdit4->load(rows());
    }
    // Focus returns to the code edit only when it is enabled, which is not the case while
    // browsing.
    if (DBEdit4->isEnabled())
        DBEdit4->setFocus();
}

void RegisterWindow::DBEdit4KeyDown(int key) {
    // Enter, Return and Down move to the next control in tab order, and Up moves to the previous
    // one.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down)
        focusNextPrevChild(true);
    else if (key == Qt::Key_Up)
        focusNextPrevChild(false);
}

}  // namespace albor
