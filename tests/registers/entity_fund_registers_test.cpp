/*
 * Runs one parameterised set of tests against two court-code registers, entities over TABEMPRESA
 * and funds over CADFUNDO, both used through the CourtCodeRegister base. Each CourtCodeCase gives
 * the window factory, the expected layout and listing order, the SQL that reads the stored codes,
 * the SQL that changes a row in another session, and whether an empty code is refused. The fixture
 * seeds both tables for every instance, each with three rows and one NULL code. The tests then
 * drive Alterar, typing, Confirmar and Fechar, and compare boxes, grid and stored codes against
 * the case.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "grid_typing.h"
#include "register_fixture.h"
#include "registers/entidade.h"
#include "registers/fundos.h"

namespace albor::test {
namespace {

using ui::Icon;

// Both registers use these same boxes, so the fund cases also expect the entity wording.
const ui::ExpectedMessage kSaved{
    .title = "Atenção", .text = "Alteração efetuada com Sucesso!", .icon = Icon::Information};
const ui::ExpectedMessage kNotSaved{
    .title = "Erro", .text = "Erro ao Alterar a Entidade!", .icon = Icon::Error};

// One of the two court-code registers of entities and funds, with what a test checks of it.
struct CourtCodeCase {
    // Printed for the case and used as the test-name suffix.
    const char* name;
    // Builds the register window from the fixture's services.
    std::function<std::unique_ptr<CourtCodeRegister>(RegisterServices)> create;
    QString title;
    QStringList captions;
    QStringList firstColumn;  // as listed, in the register's order
    QStringList codes;        // COD_TCE as listed
    // Grid index of the court code: 1 for entities, 2 for funds.
    int codeColumn;
    QString codesSql;      // the stored codes in the listing's order
    QString changeBehind;  // changes the second listed row's other columns, in another session
    QString firstOwner;    // the first listed row, as the register's messages name it
    // True for entities only: an empty code is refused there but saved for a fund.
    bool codeMandatory;
};

// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const CourtCodeCase& c, std::ostream* out) {
    *out << c.name;
}

// Listed by NOME: AUTARQUIA (0201), CÂMARA (NULL, shown as ""), PREFEITURA (0101).
const CourtCodeCase kEntities{
    "entities",
    [](RegisterServices s) { return std::make_unique<TFrmEntidade>(std::move(s)); },
    "  Relacionamento entre Empresa e Orgão TCE/QZ",
    {"Nome da Entidade", "Cód. TCE/QZ"},
    {"AUTARQUIA DE ÁGUA", "CÂMARA MUNICIPAL", "PREFEITURA MUNICIPAL"},
    {"0201", "", "0101"},
    1,
    "SELECT COD_TCE FROM TABEMPRESA ORDER BY NOME",
    "UPDATE TABEMPRESA SET CEP = '78000000' WHERE EMPRESA = 2",
    "da entidade AUTARQUIA DE ÁGUA",
    true};

// Listed by NOMEFUNDO, the funds come out as 4, 3, 5; messages name a fund by its NOMEABREVIADO.
const CourtCodeCase kFunds{
    "funds",
    [](RegisterServices s) { return std::make_unique<TFrmFundos>(std::move(s)); },
    "  Relacionamento entre Fundo e Orgão do TCE/QZ",
    {"Fundo", "Nome", "Cód. TCE/QZ"},
    {"4", "3", "5"},
    {"0401", "", "0301"},
    2,
    "SELECT COD_TCE FROM CADFUNDO ORDER BY NOMEFUNDO",
    "UPDATE CADFUNDO SET CEP = '78000000' WHERE FUNDO = 3",
    "do fundo ASSISTÊNCIA",
    false};

class CourtCodeRegisterWindow : public RegisterTest,
                                public ::testing::WithParamInterface<CourtCodeCase> {
  protected:
    // Both tables are seeded for every instance, so each register sees the same three-row layout
    // with the NULL code in the second listed row.
    CourtCodeRegisterWindow() {
        db.rows("TABEMPRESA", {"EMPRESA", "NOME", "COD_TCE"},
                {{1, "PREFEITURA MUNICIPAL", "0101"},
                 {2, "CÂMARA MUNICIPAL", Value()},
                 {3, "AUTARQUIA DE ÁGUA", "0201"}});
        db.rows("CADFUNDO", {"FUNDO", "NOMEABREVIADO", "NOMEFUNDO", "COD_TCE"},
                {{3, "SAÚDE", "FUNDO DE SAÚDE", Value()},
                 {4, "ASSISTÊNCIA", "FUNDO DE ASSISTÊNCIA SOCIAL", "0401"},
                 {5, "EDUCAÇÃO", "FUNDO MUNICIPAL DE EDUCAÇÃO", "0301"}});
    }

    std::unique_ptr<CourtCodeRegister> open() {
        auto window = GetParam().create(services());
        window->show();
        return window;
    }

    QStringList stored() {
        QStringList codes;
        auto result = db.connection().query(GetParam().codesSql);
        while (result.next())
            codes << result.value(0).toString();
        return codes;
    }

    void typeCode(CourtCodeRegister& window, int row, const QString& code) {
        typeInCell(*window.DBGrid1, row, GetParam().codeColumn, code);
    }

    static void expectBrowseMode(CourtCodeRegister& window) {
        EXPECT_EQ(window.Fechar->text(), QStringLiteral("Fecha&r"));
        EXPECT_TRUE(window.alterar->isEnabled());
        EXPECT_FALSE(window.Confirmar->isEnabled());
        EXPECT_FALSE(window.DBGrid1->cellEditing());
        // In browse mode no edit trigger is set, so neither typing nor clicking can open an
        // editor.
        EXPECT_EQ(window.DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    static void expectEditMode(CourtCodeRegister& window) {
        EXPECT_EQ(window.Fechar->text(), QStringLiteral("Cancela&r"));
        EXPECT_FALSE(window.alterar->isEnabled());
        EXPECT_TRUE(window.Confirmar->isEnabled());
        EXPECT_TRUE(window.DBGrid1->cellEditing());
    }
};

TEST_P(CourtCodeRegisterWindow, ListsTheRowsReadOnlyWithTheCourtCodeTheOnlyTypedColumn) {
    const CourtCodeCase& c = GetParam();
    const auto window = open();
    EXPECT_EQ(window->windowTitle(), c.title);
    EXPECT_EQ(gridCaptions(*window->DBGrid1), c.captions);
    EXPECT_EQ(gridColumn(*window->DBGrid1, 0), c.firstColumn);
    EXPECT_EQ(gridColumn(*window->DBGrid1, c.codeColumn), c.codes);
    EXPECT_EQ(editableColumns(*window->DBGrid1), QList<int>{c.codeColumn});
    QStringList buttons;
    for (QPushButton* b : {window->alterar, window->Confirmar, window->Fechar})
        buttons << b->text();
    EXPECT_EQ(buttons, QStringList({"&Alterar", "&Confirmar", "Fecha&r"}));
    expectBrowseMode(*window);
}

TEST_P(CourtCodeRegisterWindow, RowsArePaintedOnAlternateColoursInBlack) {
    const auto window = open();
    ui::DataGrid& grid = *window->DBGrid1;
    grid.clearSelection();
    grid.setCurrentIndex({});
    QStyleOptionViewItem option;
    option.initFrom(&grid);
    // The state bits are cleared so the delegate's row colours are not masked by selection or
    // focus.
    option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    grid.rowDelegate().initStyleOption(&option, grid.rows().index(0, 0));
    EXPECT_EQ(option.backgroundBrush.color(), QColor(215, 232, 227));
    EXPECT_EQ(option.palette.color(QPalette::Text), QColor(Qt::black));
    // With the selected bit set, row 1 takes the orange current-row colour.
    option.state |= QStyle::State_Selected;
    grid.rowDelegate().initStyleOption(&option, grid.rows().index(1, 0));
    EXPECT_EQ(option.backgroundBrush.color(), QColor(255, 204, 102));
}

TEST_P(CourtCodeRegisterWindow, CodesTypedInSeveralRowsAreSavedTogether) {
    const auto window = open();
    window->alterar->click();
    expectEditMode(*window);
    typeCode(*window, 1, "0999");
    typeCode(*window, 2, "0102");
    // The typed codes exist only in the grid until Confirmar.
    EXPECT_EQ(stored(), GetParam().codes) << "nothing is written before Confirmar";
    messages.expect(kSaved);
    window->Confirmar->click();
    // Only rows 1 and 2 change; row 0 keeps its listed code.
    QStringList expected = GetParam().codes;
    expected[1] = "0999";
    expected[2] = "0102";
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(gridColumn(*window->DBGrid1, GetParam().codeColumn), expected);
    expectBrowseMode(*window);
    // ErrosGravacao counts refused saves; after a successful one it stays 0.
    EXPECT_EQ(ErrosGravacao, 0);
}

TEST_P(CourtCodeRegisterWindow, ADoubleClickOnTheGridAlsoStartsEditing) {
    const auto window = open();
    ui::DataGrid& grid = *window->DBGrid1;
    // Emitting the signal reaches the window's double-click handler without placing a mouse click
    // on the grid.
    emit grid.doubleClicked(grid.currentIndex());
    expectEditMode(*window);
}

// A row someone else changed meanwhile is refused: nothing of the save stays, the typed codes
// stay pending in edit mode, and confirming again without a new change repeats the error.
TEST_P(CourtCodeRegisterWindow, ARefusedRowRollsTheWholeSaveBack) {
    const auto window = open();
    window->alterar->click();
    typeCode(*window, 0, "0888");
    typeCode(*window, 1, "0999");
    // Changes the second listed row behind the window, so that row's write fails; row 0's write,
    // which would succeed, is rolled back with it.
    db.connection().execute(GetParam().changeBehind);
    messages.expect(kNotSaved);
    window->Confirmar->click();
    EXPECT_EQ(messages.shown().back().details, "Record not found or changed by another user");
    EXPECT_EQ(stored(), GetParam().codes);
    EXPECT_EQ(ErrosGravacao, 1);
    expectEditMode(*window);
    EXPECT_EQ(gridColumn(*window->DBGrid1, GetParam().codeColumn).mid(0, 2),
              QStringList({"0888", "0999"}));
    messages.expect(kNotSaved);
    // The second Confirmar fails again, because the stale row has not been reread.
    window->Confirmar->click();
    EXPECT_EQ(stored(), GetParam().codes);
    expectEditMode(*window);
}

// A code that is not the court's four digits (the room the files' headers give it) is refused
// when saving: its message names the row, the grid goes to its cell, nothing is written.
TEST_P(CourtCodeRegisterWindow, ACodeTheHeaderCannotCarryIsRefusedWhenSaving) {
    const CourtCodeCase& c = GetParam();
    // Too short, with letters, five digits, ten digits, an inner space, a leading space, and
    // non-ASCII digits all fail the rule of exactly four ASCII digits.
    for (const QString typed : {"31", "31ab", "31ab5", "0123456789", "3 1a", " 031", "٣١٠٤"}) {
        SCOPED_TRACE(typed.toStdString());
        const auto window = open();
        window->alterar->click();
        typeCode(*window, 0, typed);
        // Row 1 gets a valid code, so the only refusal comes from row 0.
        typeCode(*window, 1, "0999");
        messages.expect({.title = "Atenção",
                         .text = "O Cód. TCE/QZ \"" + typed + "\" " + c.firstOwner +
                                 " é inválido!!!\rInforme exatamente 4 dígitos.",
                         .icon = Icon::Warning});
        window->Confirmar->click();
        messages.verifyAllShown();
        EXPECT_EQ(stored(), c.codes);
        expectEditMode(*window);
        // After the refusal, focus and the current cell move to row 0's code so the user can
        // correct it.
        EXPECT_EQ(window->DBGrid1->currentIndex(), window->DBGrid1->rows().index(0, c.codeColumn));
        EXPECT_TRUE(window->DBGrid1->hasFocus());
    }
}

// An entity's code is mandatory; a fund may have none (the run refuses it when it is chosen).
TEST_P(CourtCodeRegisterWindow, AnEmptyCodeIsRefusedOnlyForAnEntity) {
    const CourtCodeCase& c = GetParam();
    const auto window = open();
    window->alterar->click();
    typeCode(*window, 0, "");
    QStringList expected = c.codes;
    // The first listed row names its owner in the box, which is why firstOwner differs between the
    // cases.
    if (c.codeMandatory) {
        messages.expect({.title = "Atenção",
                         .text = "Campo Cód. TCE/QZ " + c.firstOwner + " Obrigatório!!!",
                         .icon = Icon::Warning});
    } else {
        messages.expect(kSaved);
        expected[0] = "";
    }
    window->Confirmar->click();
    EXPECT_EQ(stored(), expected);
}

TEST_P(CourtCodeRegisterWindow, CancelDropsTheTypedCodesAndCloseEndsTheWindow) {
    const auto window = open();
    window->alterar->click();
    typeCode(*window, 1, "0999");
    window->Fechar->click();
    expectBrowseMode(*window);
    EXPECT_EQ(gridColumn(*window->DBGrid1, GetParam().codeColumn), GetParam().codes);
    // Fechar in edit mode only cancels; the window stays open until the second click.
    EXPECT_TRUE(window->isVisible());
    window->Fechar->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stored(), GetParam().codes);
}

// Instances are named after the case, as in entities and funds.
INSTANTIATE_TEST_SUITE_P(Registers, CourtCodeRegisterWindow, ::testing::Values(kEntities, kFunds),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace albor::test
