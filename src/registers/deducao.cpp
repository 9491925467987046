/*
 * Builds the deduction classification window: a revenue-code register whose rows depend on the
 * deduction scheme, found each time the window is shown. FormShow replaces the base's plain
 * reopen. It finds the scheme, closes the window when there is none, and otherwise sets the label,
 * the scheme's statement and update table before reopening the rows. In edit mode, F1 or the
 * button opens the court's list, limited to codes beginning with 9. The picked code goes into the
 * current row, unless it takes no movement.
 */
#include "registers/deducao.h"

#include <QGuiApplication>
#include <QTimer>

#include "errors/exception_handler.h"
#include "registers/court_code_rules.h"
#include "registers/pes_tce.h"
#include "registers/register_buttons.h"

namespace albor {
namespace {

// Every row the database refuses is explained at once.
CourtCodeRegisterDefinition deductionRegister(const QString& title) {
    // deductionRefusal makes the court code mandatory and eight digits.
    CourtCodeRegisterDefinition definition =
        revenueCodeRegister(title, QStringLiteral("CdsDeducao"), court_codes::deductionRefusal);
    definition.explainRefusals = true;
    return definition;
}

}  // namespace

TFrmDeducao::TFrmDeducao(RegisterServices services, QWidget* parent)
    : CourtCodeRegister(deductionRegister(kTitle), std::move(services), parent),
      LblRec(new QLabel(this)),
      pesq(registerButton(QStringLiteral("Pesquisar (F1)"), this)) {
    // The label goes above the grid, at index 0 of the base layout.
    layout_->insertWidget(0, LblRec);
    // Index 0 of the button row is the stretch, so pesq goes first after it.
    buttons_->insertWidget(1, pesq);
    pesq->setEnabled(false);
    connect(pesq, &QPushButton::clicked, this, [this] { guarded([this] { pesqClick(); }); });
    connect(DBGrid1, &ui::DataGrid::keyPressed, this,
            [this](int key) { guarded([this, key] { DBGrid1KeyDown(key); }); });
}

// The scheme is fixed for the window's life; without deductions the window closes.
void TFrmDeducao::FormShow() {
    scheme_ = deductionScheme(services_.Conexao);
    if (scheme_ == DeductionScheme::None) {
        // A plain notice, under the application's title.
        services_.messages.show(
            {QGuiApplication::applicationDisplayName(),
             QStringLiteral("Receitas de Dedução não configurada no Orçamento.")});
        // Closing from inside the show would leave a modal loop running.
        QTimer::singleShot(0, this, &QDialog::close);
        return;
    }
    // The label tells which scheme's revenues are being configured.
    LblRec->setText(scheme_ == DeductionScheme::Allocation97
                        ? QStringLiteral("Configurando Receitas 97xx")
                        : QStringLiteral("Configurando Receitas 95xx"));
    // The statement must be set before the reopen; for example, the 97 scheme reads RECDIS rows
    // with CODRE LIKE '97%' and writes back by FICHA.
    useRows(deductionRowsSql(scheme_), deductionUpdate(scheme_));
    reopenRows();
}

void TFrmDeducao::modeChanged(bool editing) {
    pesq->setEnabled(editing);
}

void TFrmDeducao::DBGrid1KeyDown(int key) {
    if (key == Qt::Key_F1 && pesq->isEnabled())
        pesqClick();
}

void TFrmDeducao::pesqClick() {
    TFrmPesTCE search(services_.CaminhoSistema, this);
    // Only the court's codes beginning with 9 are listed.
    search.restrictTo(QStringLiteral(" CODRE LIKE '9%' "));
    // A cancelled search or an empty list leaves the row untouched.
    if (services_.showModal(search) != QDialog::Accepted || search.table().isEmpty())
        return;
    takeCourtCode(search);
}

// A summary code of the court may not receive movement and is refused.
void TFrmDeducao::takeCourtCode(TFrmPesTCE& search) {
    ClientDataset& court = search.table();
    if (court.fieldByName(QStringLiteral("mov")).asString() == u'0') {
        services_.messages.show({QStringLiteral("Erro"),
                                 QStringLiteral("Receita do TCE/QZ não pode receber Movimento!"),
                                 ui::Icon::Error});
        return;
    }
    // Only the current row takes the picked code, with no question about other rows.
    rows().edit();
    rows().fieldByName(kCodTce).setValue(court.fieldByName(QStringLiteral("codre")).asString());
    // The grid's current row is redrawn with the new code.
    DBGrid1->rows().refreshCurrentRow();
}

}  // namespace albor
