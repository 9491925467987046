/*
 * Builds the revenue classification window on the shared court-code register, adding a search box
 * between the grid and the buttons and two buttons of its own. Pesquisar moves the grid's cursor
 * to the first row whose chosen column begins with the typed text. In edit mode, "Pesquisar (F1)"
 * or F1 in the grid opens the court's code list. The picked code goes into the current row or, if
 * the user agrees, into every row that holds the former code. "C&lassificar" reruns the automatic
 * classification and then counts the resulting codes as stored.
 */
#include "registers/class_rec.h"

#include "errors/exception_handler.h"
#include "registers/court_code_rules.h"
#include "registers/pes_tce.h"
#include "registers/register_buttons.h"
#include "registers/revenue_classifier.h"
#include "registers/revenue_rows.h"

namespace albor {

// MaskEdit1 is read from consulta, so consulta must be built first; the header declares it first,
// which sets that order.
TFrmClassRec::TFrmClassRec(RegisterServices services, QWidget* parent)
    : CourtCodeRegister(
          revenueCodeRegister(kTitle, QStringLiteral("CdsReceitas"), court_codes::revenueRefusal),
          std::move(services), parent),
      consulta(new RevenueSearchBox({{QStringLiteral("Rec. Vorm"), QStringLiteral("CODRE")},
                                     {QStringLiteral("Rec. TCE"), kCodTce},
                                     {QStringLiteral("Descr. Rec. Vorm"), QStringLiteral("NOMRE")}},
                                    this)),
      MaskEdit1(consulta->MaskEdit1),
      pesq(registerButton(QStringLiteral("Pesquisar (F1)"), this)),
      reclassificar(registerButton(QStringLiteral("C&lassificar"), this)) {
    // The base layout holds the grid at index 0 and the button row at index 1, so the search box
    // lands between them.
    layout_->insertWidget(1, consulta);
    // Index 0 of the button row is the stretch, so pesq and then reclassificar come before the
    // shared buttons.
    buttons_->insertWidget(1, pesq);
    buttons_->insertWidget(2, reclassificar);
    resize(760, 520);
    // The window opens in browse mode; modeChanged enables pesq only while editing.
    pesq->setEnabled(false);
    // useRows only closes the rows and sets their statement; they are opened when the window is
    // shown.
    useRows(kRevenueRowsSql, revenueRowsUpdate());
    connectHandlers();
}

void TFrmClassRec::connectHandlers() {
    // Each handler runs inside guarded, as the base class's handlers do.
    const auto on = [this](QPushButton* button, void (TFrmClassRec::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    on(pesq, &TFrmClassRec::pesqClick);
    on(reclassificar, &TFrmClassRec::reclassificarClick);
    connect(consulta, &RevenueSearchBox::searchRequested, this,
            [this] { guarded([this] { pesquisarClick(); }); });
    connect(DBGrid1, &ui::DataGrid::keyPressed, this,
            [this](int key) { guarded([this, key] { DBGrid1KeyDown(key); }); });
}

// Reclassifying is offered only while browsing and the court list only while editing; the search
// box's button is re-enabled on the way back to browse.
void TFrmClassRec::modeChanged(bool editing) {
    reclassificar->setEnabled(!editing);
    pesq->setEnabled(editing);
    if (!editing)
        consulta->pesquisar->setEnabled(true);
}

// No is the default button, so pressing Enter declines.
bool TFrmClassRec::question(const QString& text) {
    const ui::Message message{QStringLiteral("Atenção"),
                              text,
                              ui::Icon::Question,
                              {ui::Button::Yes, ui::Button::No},
                              ui::Button::No};
    return services_.messages.show(message) == ui::Button::Yes;
}

void TFrmClassRec::pesquisarClick() {
    // For example, with CODRE chosen and "11" typed, the cursor goes to the first row whose CODRE
    // begins with 11, in any letter case.
    const LocateOptions prefixAnyCase{.caseInsensitive = true, .partialKey = true};
    if (revenues().locate(consulta->field(), MaskEdit1->text(), prefixAnyCase))
        DBGrid1->showCursor();
}

void TFrmClassRec::DBGrid1KeyDown(int key) {
    if (key == Qt::Key_F1 && pesq->isEnabled())
        pesqClick();
}

void TFrmClassRec::pesqClick() {
    TFrmPesTCE search(services_.CaminhoSistema, this);
    // The list opens positioned at the current row's court code.
    search.locateCode(revenues().fieldByName(kCodTce).asString());
    if (services_.showModal(search) != QDialog::Accepted)
        return;
    takeCourtCode(search);
}

// A summary code of the court may not receive movement and is refused.
void TFrmClassRec::takeCourtCode(TFrmPesTCE& search) {
    ClientDataset& court = search.table();
    // An empty court table means nothing can be taken.
    if (court.isEmpty())
        return;
    if (court.fieldByName(QStringLiteral("mov")).asString() == u'0') {
        services_.messages.show({QStringLiteral("Erro"),
                                 QStringLiteral("Receita do TCE/QZ não pode receber Movimento!"),
                                 ui::Icon::Error});
        return;
    }
    const QString former = revenues().fieldByName(kCodTce).asString();
    const QString chosen = court.fieldByName(QStringLiteral("codre")).asString();
    // Yes replaces the former code in every row that holds it; No changes only the current row.
    if (question(QStringLiteral("Deseja alterar todas as Receitas TCE/QZ nº ") + former + u'\r' +
                 QStringLiteral("Para o Código TCE/QZ ") + chosen + u'?')) {
        changeEveryRowWithCode(former, chosen);
        return;
    }
    // The current row is put into edit before its court code is written.
    revenues().edit();
    revenues().fieldByName(kCodTce).setValue(chosen);
    DBGrid1->rows().refreshCurrentRow();
}

// Every row equal to former is edited and posted, so an empty former rewrites every row that has
// no code. The cursor ends on the first row, not on the row that was current.
void TFrmClassRec::changeEveryRowWithCode(const QString& former, const QString& chosen) {
    ClientDataset& rows = revenues();
    Field codTce = rows.fieldByName(kCodTce);
    for (rows.first(); !rows.eof(); rows.next()) {
        if (codTce.asString() != former)
            continue;
        rows.edit();
        codTce.setValue(chosen);
        rows.post();
    }
    rows.first();
    DBGrid1->refresh();
}

// The question defaults to No; declining changes nothing.
void TFrmClassRec::reclassificarClick() {
    if (!question(QStringLiteral(
            "As alterações efetuadas manualmente serão Canceladas, deseja realmente continuar?")))
        return;
    // With no rows, the classification is skipped, but the grid is still refreshed and the success
    // box is still shown.
    if (!revenues().isEmpty()) {
        // The reference file is read from the system's TD folder.
        const QString folder = services_.CaminhoSistema(QStringLiteral("TD"));
        RevenueClassifier::fromFile(folder + RevenueClassifier::kReferenceFileName)
            .classify(revenues());
        // The codes the classifier left count as stored, so a later Confirmar does not check them
        // again.
        rememberStoredCodes();
    }
    DBGrid1->refresh();
    services_.messages.show({QStringLiteral("Atenção"), QStringLiteral("Classificação Efetuada!"),
                             ui::Icon::Information});
}

}  // namespace albor
