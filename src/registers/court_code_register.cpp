/*
 * Implements the shared court-code register and the two definition builders its subclasses start
 * from. The constructor lays out the grid and buttons and binds the rows to a Firebird provider on
 * the program's connection. Each showing reopens the rows and keeps each row's court code as the
 * stored one. "&Alterar" enters edit mode. "&Confirmar" checks each code that differs from the
 * stored one, then applies the pending changes. "Fecha&r"/"Cancela&r" rereads the rows, closing
 * the window in browse mode or leaving edit mode otherwise. Subclasses hook in through useRows,
 * FormShow and modeChanged.
 */
#include "registers/court_code_register.h"

#include "data/court_revenue_table.h"
#include "errors/exception_handler.h"
#include "errors/trata_erro.h"
#include "platform/dataset/firebird_provider.h"
#include "registers/court_code_rules.h"
#include "registers/register_buttons.h"
#include "registers/register_save.h"

namespace albor {

// Only the court code column takes typing; CODRE and NOMRE are shown read-only.
CourtCodeRegisterDefinition revenueCodeRegister(
    QString title, QString datasetName, std::function<QString(ClientDataset&)> codeRefusal) {
    return {
        .title = std::move(title),
        .datasetName = std::move(datasetName),
        .columns = {{QStringLiteral("CODRE"), QStringLiteral("Receita VORM"), true},
                    {QStringLiteral("NOMRE"), QStringLiteral("Descrição da Receita"), true, true},
                    {CourtCodeRegister::kCodTce, QStringLiteral("Receita TCE/QZ"), false}},
        .saved = {QStringLiteral("OK"), QStringLiteral("Alteração efetuada com sucesso!"),
                  ui::Icon::Information},
        .notSaved = {QStringLiteral("Erro"), QStringLiteral("Erro ao efetuar a Alteração!"),
                     ui::Icon::Error},
        .codeRefusal = std::move(codeRefusal),
        .asksAboutUnknownRevenueCodes = true};
}

// The court code is appended after the caller's columns, so it is always the last column.
CourtCodeRegisterDefinition entityCodeRegister(QString title, QString datasetName,
                                               std::vector<ui::GridColumn> columns,
                                               std::function<QString(ClientDataset&)> codeRefusal) {
    columns.push_back({CourtCodeRegister::kCodTce, QStringLiteral("Cód. TCE/QZ"), false});
    return {.title = std::move(title),
            .datasetName = std::move(datasetName),
            .columns = std::move(columns),
            .saved = {QStringLiteral("Atenção"), QStringLiteral("Alteração efetuada com Sucesso!"),
                      ui::Icon::Information},
            .notSaved = {QStringLiteral("Erro"), QStringLiteral("Erro ao Alterar a Entidade!"),
                         ui::Icon::Error},
            .rowColours = {{215, 232, 227}, {}, {255, 204, 102}, Qt::black},
            .alterOnDoubleClick = true,
            .codeRefusal = std::move(codeRefusal)};
}

// Cds is named from definition_, so definition_ must be initialised first, which its earlier
// declaration ensures.
CourtCodeRegister::CourtCodeRegister(CourtCodeRegisterDefinition definition,
                                     RegisterServices services, QWidget* parent)
    : QDialog(parent),
      DBGrid1(new ui::DataGrid(this)),
      alterar(registerButton(QStringLiteral("&Alterar"), this)),
      Confirmar(registerButton(QStringLiteral("&Confirmar"), this)),
      Fechar(registerButton(QStringLiteral("Fecha&r"), this)),
      services_(std::move(services)),
      layout_(new QVBoxLayout(this)),
      buttons_(new QHBoxLayout),
      definition_(std::move(definition)),
      Cds(definition_.datasetName) {
    setWindowTitle(definition_.title);
    // The leading stretch pushes the buttons right; subclasses insert their buttons just after it.
    buttons_->addStretch();
    for (QPushButton* button : {alterar, Confirmar, Fechar})
        buttons_->addWidget(button);
    layout_->addWidget(DBGrid1, 1);
    layout_->addLayout(buttons_);
    resize(640, 480);
    // Confirmar becomes usable only after "&Alterar".
    Confirmar->setEnabled(false);
    Cds.setProvider(std::make_shared<FirebirdProvider>(services_.Conexao));
    // handleException is passed to the grid with its source and columns.
    DBGrid1->setSource(Cds, definition_.columns, handleException);
    DBGrid1->rowDelegate().setColours(definition_.rowColours);
    connectHandlers();
}

// Destroyed while shown (the program ended from outside during an edit), the dialog hides
// itself after its rows are gone: the open editor must not write into them then.
CourtCodeRegister::~CourtCodeRegister() {
    // The open editor is dropped before the dialog's members go.
    DBGrid1->dropOpenEditor();
}

void CourtCodeRegister::connectHandlers() {
    const auto on = [this](QPushButton* button, void (CourtCodeRegister::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    on(alterar, &CourtCodeRegister::alterarClick);
    on(Confirmar, &CourtCodeRegister::ConfirmarClick);
    on(Fechar, &CourtCodeRegister::FecharClick);
    // A double click does nothing while "&Alterar" is disabled, that is, while already editing.
    if (definition_.alterOnDoubleClick)
        connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
            guarded([this] {
                if (alterar->isEnabled())
                    alterarClick();
            });
        });
}

// Closing first ensures the new statement and update target take effect at the next open.
void CourtCodeRegister::useRows(const QString& sql, const UpdateSettings& update) {
    Cds.close();
    Cds.setCommandText(sql);
    Cds.setUpdateSettings(update);
}

void CourtCodeRegister::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FormShow runs on every showing, after the base class has shown the dialog.
    guarded([this] { FormShow(); });
}

void CourtCodeRegister::FormShow() {
    reopenRows();
}

// The stored codes are taken right after the open, so they match the rows as read.
void CourtCodeRegister::reopenRows() {
    Cds.close();
    Cds.open();
    rememberStoredCodes();
    DBGrid1->refresh();
}

// Walks every row and restores the cursor afterwards; with no current row (record number 0 or
// less), the cursor stays past the last row.
void CourtCodeRegister::rememberStoredCodes() {
    storedCodes_.clear();
    const int current = Cds.recNo();
    for (Cds.first(); !Cds.eof(); Cds.next())
        storedCodes_.push_back(Cds.fieldByName(kCodTce).asString());
    if (current > 0)
        Cds.setRecNo(current);
}

bool CourtCodeRegister::changedCodesCanBeSaved() {
    // A row still being typed into is posted first, so its new code is checked too.
    if (Cds.state() == DatasetState::Edit || Cds.state() == DatasetState::Insert)
        Cds.post();
    // The court's table is loaded at most once per check, and only when a code actually needs it.
    CourtRevenueTable court;
    bool courtLoaded = false;
    const auto inCourtTable = [&](const QString& code) {
        if (!courtLoaded) {
            court.load(services_.CaminhoSistema(QStringLiteral("TD")) +
                       CourtRevenueTable::kFileName);
            courtLoaded = true;
        }
        return court.find(code) != nullptr;
    };
    const int current = Cds.recNo();
    QStringList accepted;
    // row pairs each record with its stored code by position. Rows beyond the stored list are
    // always checked; for example, stored ["11120000"] and a second row "11130000" means the
    // second row is checked.
    std::size_t row = 0;
    for (Cds.first(); !Cds.eof(); Cds.next(), ++row) {
        const QString code = Cds.fieldByName(kCodTce).asString();
        if (row < storedCodes_.size() && code == storedCodes_[row])
            continue;
        // On a refusal, the cursor stays on the refused row rather than being restored, and the
        // grid is focused on its code.
        if (!codeCanBeSaved(code, accepted, inCourtTable)) {
            focusCode(static_cast<int>(row));
            return false;
        }
    }
    if (current > 0)
        Cds.setRecNo(current);
    return true;
}

bool CourtCodeRegister::codeCanBeSaved(const QString& code, QStringList& accepted,
                                       const std::function<bool(const QString&)>& inCourtTable) {
    // The rule reads the dataset's current row, which the loop has moved to the code being
    // checked.
    if (definition_.codeRefusal) {
        if (const QString refusal = definition_.codeRefusal(Cds); !refusal.isEmpty()) {
            services_.messages.show({QStringLiteral("Atenção"), refusal, ui::Icon::Warning});
            return false;
        }
    }
    // A blank code, a code already accepted during this Confirmar, or a code in the court's table
    // passes. For example, after Yes for "11129999", a later row with the same code is not asked
    // about again.
    const QString trimmed = code.trimmed();
    if (!definition_.asksAboutUnknownRevenueCodes || trimmed.isEmpty() ||
        accepted.contains(trimmed) || inCourtTable(trimmed))
        return true;
    const ui::Message question{QStringLiteral("Atenção"),
                               court_codes::unknownRevenueQuestion(trimmed),
                               ui::Icon::Question,
                               {ui::Button::Yes, ui::Button::No},
                               ui::Button::No};
    if (services_.messages.show(question) != ui::Button::Yes)
        return false;
    accepted << trimmed;
    return true;
}

void CourtCodeRegister::focusCode(int row) {
    // Both builders include COD_TCE among the columns, so the search finds its index.
    const auto column = std::find_if(definition_.columns.begin(), definition_.columns.end(),
                                     [](const ui::GridColumn& c) { return c.field == kCodTce; });
    DBGrid1->setCurrentIndex(DBGrid1->rows().index(
        row, static_cast<int>(std::distance(definition_.columns.begin(), column))));
    DBGrid1->setFocus();
}

// Only the current row is put into edit; with no rows, the grid just becomes editable.
void CourtCodeRegister::alterarClick() {
    Fechar->setText(QStringLiteral("Cancela&r"));
    alterar->setEnabled(false);
    Confirmar->setEnabled(true);
    modeChanged(true);
    DBGrid1->setCellEditing(true);
    if (!Cds.isEmpty())
        Cds.edit();
    DBGrid1->setFocus();
}

void CourtCodeRegister::ConfirmarClick() {
    // Nothing is written when any changed code is refused.
    if (!changedCodesCanBeSaved())
        return;
    ui::MessageService& messages = services_.messages;
    RefusalHandler explain;
    // Without explainRefusals, the handler stays empty.
    if (definition_.explainRefusals)
        explain = [&messages](const Refusal& refusal) { TrataErro(refusal.message, {messages}); };
    // On failure, edit mode and the pending changes are kept, and the notSaved box shows the
    // reasons.
    if (const SaveResult result = applyPendingChanges(Cds, services_.Conexao, explain);
        !result.committed) {
        messages.show(withReasons(definition_.notSaved, result));
        return;
    }
    // "&Alterar" is disabled in edit mode, so FecharClick rereads the saved rows and leaves edit
    // mode rather than closing.
    FecharClick();
    services_.messages.show(definition_.saved);
}

// Discards what was not saved; in browse mode closes the window.
void CourtCodeRegister::FecharClick() {
    // Rereading first drops any unsaved change and takes the court codes as stored again.
    reopenRows();
    // An enabled "&Alterar" means the window is browsing.
    if (alterar->isEnabled()) {
        close();
        return;
    }
    leaveEditMode();
}

void CourtCodeRegister::leaveEditMode() {
    Fechar->setText(QStringLiteral("Fecha&r"));
    alterar->setEnabled(true);
    Confirmar->setEnabled(false);
    DBGrid1->setCellEditing(false);
    modeChanged(false);
}

// By default, the mode change needs nothing more.
void CourtCodeRegister::modeChanged(bool) {}

}  // namespace albor
