/*
 * Shows the budget units in a read-only grid over a Firebird-backed dataset, with edits below it
 * that reload from the dataset whenever the grid's current row changes. The window switches
 * between browse mode, where the edits are locked, and edit mode entered by "&Alterar", where only
 * the law number and date are open. "Confirmar" stores those two edits, writes the pending
 * changes, rereads all rows and finds the same unit again by power, organ and unit. The close
 * button doubles as cancel, which drops the edit and rereads.
 */
#include "registers/unidade_orcam.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "errors/exception_handler.h"
#include "platform/dataset/firebird_provider.h"
#include "platform/ui/qt/browse_edit_switch.h"
#include "registers/register_buttons.h"
#include "registers/register_save.h"

namespace albor {
namespace {

// Locked edits on a light grey, their choices cleared.
const SwitchLook kLook{QColor(232, 232, 232), true};
// A unit is its power, organ and unit.
const QString kUnitKey = QStringLiteral("PODER;ORGAO;UNIDADE");
const ui::RowColours kRowColours{{234, 244, 234}, Qt::white, {247, 222, 156}, Qt::black};

QPushButton* namedButton(const char* name, const QString& caption, QWidget* parent) {
    QPushButton* button = registerButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

TFrmUnidadeOrcam::TFrmUnidadeOrcam(RegisterServices services, QWidget* parent)
    : QDialog(parent),
      DBGrid1(new ui::DataGrid(this)),
      btnalterar(namedButton("btnalterar", QStringLiteral("&Alterar"), this)),
      btnok(namedButton("btnok", QStringLiteral("&Confirmar"), this)),
      btncancel(namedButton("btncancel", QStringLiteral("Fecha&r"), this)),
      services_(std::move(services)) {
    setWindowTitle(kTitle);
    // The edits are built first because buildLayout places the returned panel under the grid.
    buildLayout(buildEdits());
    CdsUnidade.setProvider(std::make_shared<FirebirdProvider>(services_.Conexao));
    CdsUnidade.setCommandText(kRowsSql);
    CdsUnidade.setUpdateSettings({QStringLiteral("TABUNIDADE"), UpdateMode::WhereAll, {}});
    DBGrid1->setSource(
        CdsUnidade,
        {{QStringLiteral("PODER"), QStringLiteral("Poder"), true},
         {QStringLiteral("ORGAO"), QStringLiteral("Orgão"), true},
         {QStringLiteral("UNIDADE"), QStringLiteral("Unidade"), true},
         {QStringLiteral("NOME"), QStringLiteral("Descrição"), true, true},
         {QStringLiteral("LEI_NUMERO"), QStringLiteral("Lei Nº                          "), true},
         {QStringLiteral("DT_LEI"), QStringLiteral("Data da Lei"), true}},
        handleException);
    DBGrid1->rowDelegate().setColours(kRowColours);
    connectHandlers();
}

QWidget* TFrmUnidadeOrcam::buildEdits() {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    const auto add = [&](ui::FieldControl* control, const QString& label, int row, int column,
                         int span = 1) {
        // Only controls added here land in controls_, which showRecord walks to load the current
        // row; a control built but not added would never be refreshed.
        controls_.push_back(control);
        control->setCaption(label);
        markDataAware(control->widget());
        grid->addWidget(new QLabel(label, panel), row, column);
        // Each control sits one column right of its label; the description's span of 5 covers
        // columns 1 to 5, under the three code edits and their labels.
        grid->addWidget(control->widget(), row, column + 1, 1, span);
    };
    DBEdit1 = new ui::FieldEdit(QStringLiteral("PODER"), panel);
    DBEdit2 = new ui::FieldEdit(QStringLiteral("ORGAO"), panel);
    DBEdit3 = new ui::FieldEdit(QStringLiteral("UNIDADE"), panel);
    DBEdit4 = new ui::FieldEdit(QStringLiteral("NOME"), panel);
    DBEdit5 = new ui::FieldEdit(QStringLiteral("LEI_NUMERO"), panel);
    DBDateEdit1 = new ui::FieldDateEdit(QStringLiteral("DT_LEI"), panel);
    DBDateEdit1->setWorkingYear(services_.workingYear);
    add(DBEdit1, QStringLiteral("Poder"), 0, 0);
    add(DBEdit2, QStringLiteral("Orgão"), 0, 2);
    add(DBEdit3, QStringLiteral("Unid."), 0, 4);
    add(DBEdit4, QStringLiteral("Descrição"), 1, 0, 5);  // as wide as the three codes
    add(DBEdit5, QStringLiteral("Lei Nº"), 2, 0);
    add(DBDateEdit1, QStringLiteral("Data da Lei"), 2, 2);
    DBEdit5->installEventFilter(this);
    return panel;
}

void TFrmUnidadeOrcam::buildLayout(QWidget* edits) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {btnalterar, btnok, btncancel})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(edits);
    layout->addLayout(buttons);
    resize(800, 520);
}

void TFrmUnidadeOrcam::connectHandlers() {
    const auto on = [this](QPushButton* button, void (TFrmUnidadeOrcam::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    on(btnalterar, &TFrmUnidadeOrcam::btnalterarClick);
    on(btnok, &TFrmUnidadeOrcam::btnokClick);
    on(btncancel, &TFrmUnidadeOrcam::btncancelClick);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        guarded([this] {
            // A double-click starts editing only while browsing; in edit mode btnalterar is
            // disabled, so the double-click does nothing.
            if (btnalterar->isEnabled())
                btnalterarClick();
        });
    });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { guarded([this] { showRecord(); }); });
}

void TFrmUnidadeOrcam::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    guarded([this] { FormShow(); });
}

// In the law number edit Enter and Down move to the next control, Up to the previous one.
bool TFrmUnidadeOrcam::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBEdit5 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down)
            return focusNextChild();
        if (key == Qt::Key_Up)
            return focusPreviousChild();
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmUnidadeOrcam::FormShow() {
    reopenRows();
    browseMode();
}

void TFrmUnidadeOrcam::reopenRows() {
    // Closing before opening makes the query run again, so rows changed by a save are read afresh
    // before the grid and edits are refreshed.
    CdsUnidade.close();
    CdsUnidade.open();
    DBGrid1->refresh();
    showRecord();
}

void TFrmUnidadeOrcam::showRecord() {
    for (ui::FieldControl* control : controls_)
        control->load(CdsUnidade);
}

void TFrmUnidadeOrcam::browseMode() {
    desabilita(this, kLook);
    btnalterar->setEnabled(true);
    btnok->setEnabled(false);
    btncancel->setEnabled(true);
    // btncancelClick tells closing from cancelling by whether btnalterar is enabled, so this
    // caption and that flag change together.
    btncancel->setText(QStringLiteral("Fecha&r"));
}

// Only the law's number and date can be changed.
void TFrmUnidadeOrcam::editMode() {
    abilita(this, kLook);
    btnalterar->setEnabled(false);
    btnok->setEnabled(true);
    btncancel->setEnabled(true);
    btncancel->setText(QStringLiteral("Cancela&r"));
    // These four are disabled after abilita, so they end locked whatever abilita enabled; swapping
    // the two steps would leave the key and description editable.
    for (ui::FieldEdit* locked : {DBEdit1, DBEdit2, DBEdit3, DBEdit4})
        locked->setEnabled(false);
}

void TFrmUnidadeOrcam::btnalterarClick() {
    if (CdsUnidade.isEmpty()) {
        services_.messages.show({QStringLiteral("Atenção"),
                                 QStringLiteral("Não há registros para Alterar!!!"),
                                 ui::Icon::Warning});
        return;
    }
    editMode();
    CdsUnidade.edit();
    DBEdit5->setFocus();
}

// Saved or not, the rows are read again and the window browses on the unit it was editing:
// a refused change is lost with its message, never left armed over another unit.
void TFrmUnidadeOrcam::btnokClick() {
    // Only the law number is required; a blank or all-space entry such as "   " is refused and the
    // dataset stays in edit state.
    if (DBEdit5->text().trimmed().isEmpty()) {
        services_.messages.show({QStringLiteral("Atenção"),
                                 QStringLiteral("Campo Lei Nº Obrigatório!!!"), ui::Icon::Warning});
        DBEdit5->setFocus();
        return;
    }
    // Only these two controls write back, so the unit's key fields keep the values that were read.
    for (ui::FieldControl* control :
         {static_cast<ui::FieldControl*>(DBEdit5), static_cast<ui::FieldControl*>(DBDateEdit1)})
        control->store(CdsUnidade);
    // The key is taken before the save and reread, because reopenRows moves the cursor and the
    // unit has to be located again afterwards.
    const std::vector<Value> unit = currentUnit();
    const SaveResult result = applyPendingChanges(CdsUnidade, services_.Conexao);
    browseMode();
    reopenRows();
    if (CdsUnidade.locate(kUnitKey, unit))
        DBGrid1->showCursor();
    showRecord();
    // The error is reported only after the window is back in browse mode over the reread rows.
    if (!result.committed) {
        services_.messages.show(withReasons(
            {QStringLiteral("Erro"), QStringLiteral("Erro ao Gravar os Dados!!!"), ui::Icon::Error},
            result));
    }
}

std::vector<Value> TFrmUnidadeOrcam::currentUnit() {
    std::vector<Value> key;
    // Values follow kUnitKey's order, PODER, ORGAO, UNIDADE, which is the order locate receives
    // them in.
    for (const QString& field : kUnitKey.split(u';'))
        key.push_back(CdsUnidade.fieldByName(field).value());
    return key;
}

void TFrmUnidadeOrcam::btncancelClick() {
    // Enabled means browsing, so the button closes the window; otherwise it cancels the edit.
    if (btnalterar->isEnabled()) {
        close();
        return;
    }
    browseMode();
    CdsUnidade.cancel();
    reopenRows();
}

}  // namespace albor
