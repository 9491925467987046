#include "registers/class_rec.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/errors/exception_handler.h"
#include "registers/pes_tce.h"
#include "registers/register_buttons.h"
#include "registers/register_save.h"
#include "registers/revenue_classifier.h"
#include "registers/revenue_rows.h"

namespace albor {
namespace {

const QString kCodTce = QStringLiteral("COD_TCE");

}  // namespace

TFrmClassRec::TFrmClassRec(RegisterServices services, QWidget* parent)
    : QDialog(parent),
      DBGrid1(new ui::DataGrid(this)),
      consulta(new RevenueSearchBox({{QStringLiteral("Rec. Vorm"), QStringLiteral("CODRE")},
                                     {QStringLiteral("Rec. TCE"), kCodTce},
                                     {QStringLiteral("Descr. Rec. Vorm"), QStringLiteral("NOMRE")}},
                                    this)),
      MaskEdit1(consulta->MaskEdit1),
      pesq(registerButton(QStringLiteral("Pesquisar (F1)"), this)),
      reclassificar(registerButton(QStringLiteral("C&lassificar"), this)),
      alterar(registerButton(QStringLiteral("&Alterar"), this)),
      Confirmar(registerButton(QStringLiteral("&Confirmar"), this)),
      Fechar(registerButton(QStringLiteral("Fecha&r"), this)),
      services_(std::move(services)) {
    setWindowTitle(kTitle);
    buildLayout();
    pesq->setEnabled(false);
    Confirmar->setEnabled(false);
    prepareRevenueRows(CdsReceitas, services_.Conexao);
    DBGrid1->setSource(
        CdsReceitas,
        {{QStringLiteral("CODRE"), QStringLiteral("Receita VORM"), true},
         {QStringLiteral("NOMRE"), QStringLiteral("Descrição da Receita"), true, true},
         {kCodTce, QStringLiteral("Receita TCE/QZ"), false}},
        handleException);
    connectHandlers();
}

void TFrmClassRec::buildLayout() {
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {pesq, reclassificar, alterar, Confirmar, Fechar})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(consulta);
    layout->addLayout(buttons);
    resize(760, 520);
}

void TFrmClassRec::connectHandlers() {
    const auto on = [this](QPushButton* button, void (TFrmClassRec::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    on(pesq, &TFrmClassRec::pesqClick);
    on(reclassificar, &TFrmClassRec::reclassificarClick);
    on(alterar, &TFrmClassRec::alterarClick);
    on(Confirmar, &TFrmClassRec::ConfirmarClick);
    on(Fechar, &TFrmClassRec::FecharClick);
    connect(consulta, &RevenueSearchBox::searchRequested, this,
            [this] { guarded([this] { pesquisarClick(); }); });
    connect(DBGrid1, &ui::DataGrid::keyPressed, this,
            [this](int key) { guarded([this, key] { DBGrid1KeyDown(key); }); });
}

void TFrmClassRec::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    guarded([this] { FormShow(); });
}

void TFrmClassRec::FormShow() {
    reopenRevenues();
}

void TFrmClassRec::reopenRevenues() {
    CdsReceitas.close();
    CdsReceitas.open();
    DBGrid1->refresh();
}

bool TFrmClassRec::question(const QString& text) {
    const ui::Message message{QStringLiteral("Atenção"),
                              text,
                              ui::Icon::Question,
                              {ui::Button::Yes, ui::Button::No},
                              ui::Button::No};
    return services_.messages.show(message) == ui::Button::Yes;
}

void TFrmClassRec::pesquisarClick() {
    const LocateOptions prefixAnyCase{.caseInsensitive = true, .partialKey = true};
    if (CdsReceitas.locate(consulta->field(), MaskEdit1->text(), prefixAnyCase))
        DBGrid1->showCursor();
}

void TFrmClassRec::alterarClick() {
    Fechar->setText(QStringLiteral("Cancela&r"));
    alterar->setEnabled(false);
    reclassificar->setEnabled(false);
    pesq->setEnabled(true);
    Confirmar->setEnabled(true);
    DBGrid1->setCellEditing(true);
    CdsReceitas.edit();
    DBGrid1->setFocus();
}

void TFrmClassRec::DBGrid1KeyDown(int key) {
    if (key == Qt::Key_F1 && pesq->isEnabled())
        pesqClick();
}

void TFrmClassRec::pesqClick() {
    TFrmPesTCE search(services_.CaminhoSistema, this);
    search.locateCode(CdsReceitas.fieldByName(kCodTce).asString());
    if (services_.showModal(search) != QDialog::Accepted)
        return;
    takeCourtCode(search);
}

// A summary code of the court may not receive movement and is refused.
void TFrmClassRec::takeCourtCode(TFrmPesTCE& search) {
    ClientDataset& court = search.table();
    if (court.isEmpty())
        return;
    if (court.fieldByName(QStringLiteral("mov")).asString() == u'0') {
        services_.messages.show({QStringLiteral("Erro"),
                                 QStringLiteral("Receita do TCE/QZ não pode receber Movimento!"),
                                 ui::Icon::Error});
        return;
    }
    const QString former = CdsReceitas.fieldByName(kCodTce).asString();
    const QString chosen = court.fieldByName(QStringLiteral("codre")).asString();
    if (question(QStringLiteral("Deseja alterar todas as Receitas TCE/QZ nº ") + former + u'\r' +
                 QStringLiteral("Para o Código TCE/QZ ") + chosen + u'?')) {
        changeEveryRowWithCode(former, chosen);
        return;
    }
    CdsReceitas.edit();
    CdsReceitas.fieldByName(kCodTce).setValue(chosen);
    DBGrid1->rows().refreshCurrentRow();
}

void TFrmClassRec::changeEveryRowWithCode(const QString& former, const QString& chosen) {
    Field codTce = CdsReceitas.fieldByName(kCodTce);
    for (CdsReceitas.first(); !CdsReceitas.eof(); CdsReceitas.next()) {
        if (codTce.asString() != former)
            continue;
        CdsReceitas.edit();
        codTce.setValue(chosen);
        CdsReceitas.post();
    }
    CdsReceitas.first();
    DBGrid1->refresh();
}

void TFrmClassRec::ConfirmarClick() {
    if (!applyPendingChanges(CdsReceitas, services_.Conexao)) {
        services_.messages.show({QStringLiteral("Erro"),
                                 QStringLiteral("Erro ao efetuar a Alteração!"), ui::Icon::Error});
        return;
    }
    FecharClick();
    services_.messages.show({QStringLiteral("OK"),
                             QStringLiteral("Alteração efetuada com sucesso!"),
                             ui::Icon::Information});
}

// Discards what was not saved; in browse mode closes the window.
void TFrmClassRec::FecharClick() {
    reopenRevenues();
    if (alterar->isEnabled()) {
        close();
        return;
    }
    leaveEditMode();
}

void TFrmClassRec::leaveEditMode() {
    Fechar->setText(QStringLiteral("Fecha&r"));
    alterar->setEnabled(true);
    reclassificar->setEnabled(true);
    consulta->pesquisar->setEnabled(true);
    pesq->setEnabled(false);
    Confirmar->setEnabled(false);
    DBGrid1->setCellEditing(false);
}

void TFrmClassRec::reclassificarClick() {
    if (!question(QStringLiteral(
            "As alterações efetuadas manualmente serão Canceladas, deseja realmente continuar?")))
        return;
    if (!CdsReceitas.isEmpty()) {
        const QString folder = services_.CaminhoSistema(QStringLiteral("TD"));
        RevenueClassifier::fromFile(folder + RevenueClassifier::kReferenceFileName)
            .classify(CdsReceitas);
    }
    DBGrid1->refresh();
    services_.messages.show({QStringLiteral("Atenção"), QStringLiteral("Classificação Efetuada!"),
                             ui::Icon::Information});
}

}  // namespace albor
