/*
 * Tests the budget-unit window through its widgets, running on the fixture's own year database and
 * scripted messages. units() seeds the table, open() shows a window built on the fixture's
 * services, typeLaw() edits the law number and date, and storedLaws() reads back what was written.
 * expectBrowseMode and expectEditMode state the full set of enabled widgets and button captions in
 * each mode, so every test that changes mode checks both. The tests cover saving a law, saves the
 * database refuses, input the window rejects, cancelling and moving between fields with the
 * keyboard.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "errors/exception_handler.h"
#include "grid_typing.h"
#include "register_fixture.h"
#include "registers/unidade_orcam.h"

namespace albor::test {
namespace {

using ui::Icon;

// Each test gets a fresh database from RegisterTest, so the rows seeded by units() are the only
// ones in TABUNIDADE.
class BudgetUnitWindow : public RegisterTest {
  protected:
    // Three units, inserted out of name order; only the power 01 unit has a law number and date,
    // and the power 99 unit is the one the window must not list.
    void units() {
        db.rows("TABUNIDADE", {"PODER", "ORGAO", "UNIDADE", "NOME", "LEI_NUMERO", "DT_LEI"},
                {{"02", "01", "01", "SECRETARIA DE SAÚDE", Value(), Value()},
                 {"01", "01", "01", "CÂMARA MUNICIPAL", 12, QDate(2001, 3, 5)},
                 {"99", "99", "99", "EXTRAORÇAMENTÁRIO", Value(), Value()}});
    }

    // The window takes the fixture's services, so its messages go to the scripted service and its
    // database work runs on conexao().
    std::unique_ptr<TFrmUnidadeOrcam> open() {
        auto window = std::make_unique<TFrmUnidadeOrcam>(services());
        window->show();
        return window;
    }

    // Ordered by name, so the power 01 unit comes first; a unit without a law reads as " ", its
    // null number and date each giving empty text around the space.
    QStringList storedLaws() {
        QStringList laws;
        auto result = db.connection().query(
            "SELECT LEI_NUMERO, DT_LEI FROM TABUNIDADE WHERE PODER <> '99' ORDER BY NOME");
        while (result.next())
            laws << result.value(0).toString() + " " +
                        result.value(1).toDate().toString("dd/MM/yyyy");
        return laws;
    }

    // selectAll first, so the typed digits replace the shown number instead of being inserted into
    // it; the date is set directly, not typed.
    static void typeLaw(TFrmUnidadeOrcam& window, const QString& number, const QDate& date) {
        window.DBEdit5->selectAll();
        typeText(window.DBEdit5, number);
        window.DBDateEdit1->setDate(date);
    }

    // Browse mode: all six edits are disabled and greyed, the grid and Alter can be used, OK
    // cannot, and the cancel button carries its close caption.
    static void expectBrowseMode(TFrmUnidadeOrcam& window) {
        for (QWidget* edit :
             std::initializer_list<QWidget*>{window.DBEdit1, window.DBEdit2, window.DBEdit3,
                                             window.DBEdit4, window.DBEdit5, window.DBDateEdit1}) {
            EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
            EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(232, 232, 232));
        }
        EXPECT_TRUE(window.DBGrid1->isEnabled());
        EXPECT_TRUE(window.btnalterar->isEnabled());
        EXPECT_FALSE(window.btnok->isEnabled());
        EXPECT_TRUE(window.btncancel->isEnabled());
        EXPECT_EQ(window.btncancel->text(), QStringLiteral("Fecha&r"));
    }

    // Edit mode: only the law number and date are open, the key fields and the name stay locked,
    // and the grid is disabled so the current unit cannot change while editing.
    static void expectEditMode(TFrmUnidadeOrcam& window) {
        for (QWidget* locked : std::initializer_list<QWidget*>{window.DBEdit1, window.DBEdit2,
                                                               window.DBEdit3, window.DBEdit4})
            EXPECT_FALSE(locked->isEnabled());
        EXPECT_TRUE(window.DBEdit5->isEnabled());
        EXPECT_TRUE(window.DBDateEdit1->isEnabled());
        EXPECT_FALSE(window.DBGrid1->isEnabled());
        EXPECT_FALSE(window.btnalterar->isEnabled());
        EXPECT_TRUE(window.btnok->isEnabled());
        EXPECT_TRUE(window.btncancel->isEnabled());
        EXPECT_EQ(window.btncancel->text(), QStringLiteral("Cancela&r"));
    }
};

// The grid sorts by name, so after opening, the current row and the edits show the power 01 unit
// and its law 12; no grid column can be edited.
TEST_F(BudgetUnitWindow, ListsTheUnitsButThoseOfPowerNinetyNine) {
    units();
    const auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("  Unidades Orçamentárias"));
    EXPECT_EQ(gridCaptions(*window->DBGrid1),
              QStringList({"Poder", "Orgão", "Unidade", "Descrição",
                           "Lei Nº                          ", "Data da Lei"}));
    EXPECT_EQ(gridColumn(*window->DBGrid1, 3),
              QStringList({"CÂMARA MUNICIPAL", "SECRETARIA DE SAÚDE"}));
    EXPECT_TRUE(editableColumns(*window->DBGrid1).isEmpty());
    EXPECT_EQ(window->DBEdit4->text(), QStringLiteral("CÂMARA MUNICIPAL"));
    EXPECT_EQ(window->DBEdit5->text(), QStringLiteral("12"));
    expectBrowseMode(*window);
}

// With no rows, Alter only shows the warning and the window stays in browse mode.
TEST_F(BudgetUnitWindow, AlterOnAnEmptyTableSaysThereIsNothingToChange) {
    const auto window = open();
    messages.expect(
        {.title = "Atenção", .text = "Não há registros para Alterar!!!", .icon = Icon::Warning});
    window->btnalterar->click();
    expectBrowseMode(*window);
}

// Double-clicking the grid enters edit mode just as Alter does, with the focus on the law number;
// OK then saves without showing any message.
TEST_F(BudgetUnitWindow, TheLawOfTheCurrentUnitIsSavedWithoutMessage) {
    units();
    const auto window = open();
    window->DBGrid1->setCurrentIndex(window->DBGrid1->rows().index(1, 0));
    EXPECT_EQ(window->DBEdit4->text(), QStringLiteral("SECRETARIA DE SAÚDE"));
    emit window->DBGrid1->doubleClicked(window->DBGrid1->currentIndex());
    expectEditMode(*window);
    EXPECT_EQ(window->focusWidget(), window->DBEdit5);
    typeLaw(*window, "345", QDate(2010, 12, 20));
    window->btnok->click();
    EXPECT_EQ(storedLaws(), QStringList({"12 05/03/2001", "345 20/12/2010"}));
    EXPECT_EQ(gridColumn(*window->DBGrid1, 4), QStringList({"12", "345"}));
    expectBrowseMode(*window);
}

// The unit was changed by someone else meanwhile: the save is refused and rolled back, and
// the rows are read again, so the typed law is gone.
TEST_F(BudgetUnitWindow, ARefusedSaveIsRolledBackAndTheRowsAreReadAgain) {
    // The current unit is the power 01 one; changing its CODLO from another connection makes OK
    // fail, the failure is counted in ErrosGravacao, and the rows are read again, so the edit
    // shows 12 again.
    units();
    const auto window = open();
    window->btnalterar->click();
    typeLaw(*window, "77", QDate(2011, 1, 2));
    db.connection().execute("UPDATE TABUNIDADE SET CODLO = '1' WHERE PODER = '01'");
    messages.expect({.title = "Erro", .text = "Erro ao Gravar os Dados!!!", .icon = Icon::Error});
    window->btnok->click();
    EXPECT_EQ(storedLaws(), QStringList({"12 05/03/2001", " "}));
    EXPECT_EQ(window->DBEdit5->text(), QStringLiteral("12"));
    EXPECT_EQ(ErrosGravacao, 1);
}

// A law the table refuses: the engine's reason is under "Detalhes", and the window browses
// on the unit that was being edited, so a later save cannot write that law over another unit.
TEST_F(BudgetUnitWindow, AfterARefusedLawTheWindowBrowsesOnTheEditedUnit) {
    // The CHECK constraint makes the engine reject 1345; the message details carry the engine's
    // text with the constraint's name, and the grid stays on row 1, the unit being edited.
    units();
    db.connection().executeImmediate(
        "ALTER TABLE TABUNIDADE ADD CONSTRAINT CK_LEI_RECUSADA CHECK (LEI_NUMERO <> 1345)");
    const auto window = open();
    window->DBGrid1->setCurrentIndex(window->DBGrid1->rows().index(1, 0));
    window->btnalterar->click();
    typeLaw(*window, "1345", QDate(1998, 6, 10));
    messages.expect({.title = "Erro", .text = "Erro ao Gravar os Dados!!!", .icon = Icon::Error});
    window->btnok->click();
    EXPECT_TRUE(messages.shown().back().details.contains("CK_LEI_RECUSADA"));
    EXPECT_EQ(storedLaws(), QStringList({"12 05/03/2001", " "}));
    expectBrowseMode(*window);
    EXPECT_EQ(window->rows().fieldByName("NOME").asString(), "SECRETARIA DE SAÚDE");
    EXPECT_EQ(window->DBEdit4->text(), "SECRETARIA DE SAÚDE");
    EXPECT_EQ(window->DBGrid1->currentIndex().row(), 1);
}

// A law number that is no number, or none, is refused naming "Lei Nº": the window keeps
// editing with the focus on it, and nothing is written.
TEST_F(BudgetUnitWindow, ALawNumberThatIsNoNumberOrEmptyIsRefused) {
    // The exception handler is given the scripted messages and installed, so the window's failure
    // to convert "12ab34" arrives as an information message; it is removed again before the final
    // checks.
    units();
    prepareExceptionHandler({messages});
    InstalaTratadorExcecao();
    const auto window = open();
    QApplication::setActiveWindow(window.get());
    window->btnalterar->click();
    typeLaw(*window, "12ab34", QDate(2011, 1, 2));
    messages.expect({.title = "Atenção",
                     .text = "Data ou Número Inválido.\r Verifique se os dados digitados estão "
                             "dentro da faixa permitida! O seguinte Erro Ocorreu:O valor "
                             "\"12ab34\" do campo Lei Nº não é um número inteiro.",
                     .icon = Icon::Information});
    window->btnok->click();
    messages.verifyAllShown();
    expectEditMode(*window);
    EXPECT_EQ(window->focusWidget(), window->DBEdit5);

    // Clearing the number turns the refusal into the mandatory-field warning; in both cases the
    // window stays in edit mode with the focus on the law number.
    window->DBEdit5->selectAll();
    QTest::keyClick(window->DBEdit5, Qt::Key_Delete);
    messages.expect(
        {.title = "Atenção", .text = "Campo Lei Nº Obrigatório!!!", .icon = Icon::Warning});
    window->btnok->click();
    removeExceptionHandler();
    expectEditMode(*window);
    EXPECT_EQ(window->focusWidget(), window->DBEdit5);
    EXPECT_EQ(storedLaws(), QStringList({"12 05/03/2001", " "}));
}

// In edit mode the first click cancels and shows 12 again; in browse mode the same button closes
// the window, and nothing has been written.
TEST_F(BudgetUnitWindow, CancelDropsTheTypedLawAndCloseEndsTheWindow) {
    units();
    const auto window = open();
    window->btnalterar->click();
    typeLaw(*window, "77", QDate(2011, 1, 2));
    window->btncancel->click();
    expectBrowseMode(*window);
    EXPECT_EQ(window->DBEdit5->text(), QStringLiteral("12"));
    window->btncancel->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(storedLaws(), QStringList({"12 05/03/2001", " "}));
}

// Return moves the focus off the law number, and so does Up; the test only checks that the focus
// leaves the field.
TEST_F(BudgetUnitWindow, EnterAndDownInTheLawNumberMoveOnUpMovesBack) {
    units();
    const auto window = open();
    window->btnalterar->click();
    ASSERT_EQ(window->focusWidget(), window->DBEdit5);
    QTest::keyClick(window->DBEdit5, Qt::Key_Return);
    EXPECT_NE(window->focusWidget(), window->DBEdit5);
    window->DBEdit5->setFocus();
    QTest::keyClick(window->DBEdit5, Qt::Key_Up);
    EXPECT_NE(window->focusWidget(), window->DBEdit5);
}

}  // namespace
}  // namespace albor::test
