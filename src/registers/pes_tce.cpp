/*
 * A modal search over the court's revenue table, read from an XML file rather than the database.
 * Its grid is the table itself, so the current row when the dialog is accepted is the choice. The
 * search box sets the field to look in and runs a case-insensitive prefix locate on it. The chosen
 * mode swaps the edit's mask between an eight-digit code and free text. A caller may narrow the
 * rows with restrictTo or place the cursor with locateCode before showing the dialog.
 */
#include "registers/pes_tce.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "data/court_revenue_table.h"
#include "errors/exception_handler.h"
#include "registers/register_buttons.h"

namespace albor {
namespace {

// Any other index searches the name, and the edit becomes free text.
constexpr int kByCode = 0;  // the first radio button: "Receita TCE"

}  // namespace

TFrmPesTCE::TFrmPesTCE(const std::function<QString(const QString&)>& caminhoSistema,
                       QWidget* parent)
    : QDialog(parent),
      DBGrid1(new ui::DataGrid(this)),
      consulta(
          new RevenueSearchBox({{QStringLiteral("Receita TCE"), QStringLiteral("CODRE")},
                                {QStringLiteral("Descrição Receita TCE"), QStringLiteral("NOMRE")}},
                               this)),
      MaskEdit1(consulta->MaskEdit1),
      Confirmar(registerButton(QStringLiteral("&Confirmar"), this)),
      Cancelar(registerButton(QStringLiteral("Cancela&r"), this)) {
    setWindowTitle(kTitle);
    buildLayout();
    MaskEdit1->setInputMask(kCodeMask);

    // With the statement cleared, the rows come only from the table file in the folder of path
    // code "TD".
    CdsTCE.close();
    CdsTCE.setCommandText({});
    CdsTCE.loadFromFile(caminhoSistema(QStringLiteral("TD")) + CourtRevenueTable::kFileName);
    DBGrid1->setSource(CdsTCE,
                       {{QStringLiteral("CODRE"), QStringLiteral("Receita TCE"), true},
                        {QStringLiteral("NOMRE"), QStringLiteral("Descrição"), true, true},
                        {QStringLiteral("MOV"), QStringLiteral("Mov."), true}},
                       handleException);
    // A row is emphasised only when its MOV text is exactly "0"; "1", "00" or an empty value are
    // drawn normally.
    DBGrid1->rowDelegate().setEmphasisRule([this](int row) {
        return DBGrid1->rows().value(row, QStringLiteral("MOV")).toString() == u'0';
    });
    DBGrid1->refresh();

    // Both search signals run through guarded, so an error becomes the program's exception box
    // instead of escaping the slot.
    connect(consulta, &RevenueSearchBox::searchRequested, this,
            [this] { guarded([this] { pesquisarClick(); }); });
    connect(consulta, &RevenueSearchBox::modeChosen, this,
            [this](int index) { guarded([this, index] { modeChosen(index); }); });
    connect(Confirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmPesTCE::buildLayout() {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Confirmar);
    buttons->addWidget(Cancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(consulta);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(640, 480);
}

// The filter stays on until it is replaced; the grid is refreshed so hidden rows disappear at
// once.
void TFrmPesTCE::restrictTo(const QString& filterText) {
    CdsTCE.setFilter(filterText);
    CdsTCE.setFiltered(true);
    DBGrid1->refresh();
}

// The grid is brought to the cursor whether or not the code was found, so a miss still shows the
// row the cursor stayed on.
bool TFrmPesTCE::locateCode(const QString& codre) {
    const bool found = CdsTCE.locate(QStringLiteral("CODRE"), codre);
    DBGrid1->showCursor();
    return found;
}

void TFrmPesTCE::pesquisarClick() {
    // The locate uses the search box's current field, so typing "11" in code mode finds the first
    // code that starts with 11; with no match the cursor and grid stay as they were.
    const LocateOptions prefixAnyCase{.caseInsensitive = true, .partialKey = true};
    if (CdsTCE.locate(consulta->field(), MaskEdit1->text(), prefixAnyCase))
        DBGrid1->showCursor();
}

// The code is typed in eight digits; a name in free text.
void TFrmPesTCE::modeChosen(int index) {
    if (index == kByCode) {
        MaskEdit1->setInputMask(kCodeMask);
    } else {
        MaskEdit1->setInputMask({});
        // 32767 is the line edit's default length, so removing the mask also removes the
        // eight-character limit.
        MaskEdit1->setMaxLength(32767);
    }
    MaskEdit1->setFocus();
}

}  // namespace albor
