#include "registers/court_code_register.h"

#include "app/errors/exception_handler.h"
#include "app/errors/trata_erro.h"
#include "platform/dataset/firebird_provider.h"
#include "registers/register_buttons.h"
#include "registers/register_save.h"

namespace albor {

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
    buttons_->addStretch();
    for (QPushButton* button : {alterar, Confirmar, Fechar})
        buttons_->addWidget(button);
    layout_->addWidget(DBGrid1, 1);
    layout_->addLayout(buttons_);
    resize(640, 480);
    Confirmar->setEnabled(false);
    Cds.setProvider(std::make_shared<FirebirdProvider>(services_.Conexao));
    if (definition_.explainRefusals) {
        ui::MessageService& messages = services_.messages;
        Cds.setRefusalHandler(
            [&messages](const Refusal& refusal) { TrataErro(refusal.message, {messages}); });
    }
    DBGrid1->setSource(Cds, definition_.columns, handleException);
    DBGrid1->rowDelegate().setColours(definition_.rowColours);
    connectHandlers();
}

void CourtCodeRegister::connectHandlers() {
    const auto on = [this](QPushButton* button, void (CourtCodeRegister::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    on(alterar, &CourtCodeRegister::alterarClick);
    on(Confirmar, &CourtCodeRegister::ConfirmarClick);
    on(Fechar, &CourtCodeRegister::FecharClick);
    if (definition_.alterOnDoubleClick)
        connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
            guarded([this] {
                if (alterar->isEnabled())
                    alterarClick();
            });
        });
}

void CourtCodeRegister::useRows(const QString& sql, const UpdateSettings& update) {
    Cds.close();
    Cds.setCommandText(sql);
    Cds.setUpdateSettings(update);
}

void CourtCodeRegister::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    guarded([this] { FormShow(); });
}

void CourtCodeRegister::FormShow() {
    reopenRows();
}

void CourtCodeRegister::reopenRows() {
    Cds.close();
    Cds.open();
    DBGrid1->refresh();
}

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
    if (!applyPendingChanges(Cds, services_.Conexao)) {
        services_.messages.show(definition_.notSaved);
        return;
    }
    FecharClick();
    services_.messages.show(definition_.saved);
}

// Discards what was not saved; in browse mode closes the window.
void CourtCodeRegister::FecharClick() {
    reopenRows();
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

void CourtCodeRegister::modeChanged(bool) {}

}  // namespace albor
