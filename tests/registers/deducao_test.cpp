/*
 * Tests the deduction classification window against a seeded fixture database. The constructor
 * seeds the revenue names (RECTAB) and the court table. Each test then seeds one scheme: the
 * register scheme keeps codes in RECORC_DEDUCOES, and the allocation scheme keeps them in RECDIS.
 * The test drives Alterar, the search, grid typing, Confirmar and Fechar, then compares the boxes
 * shown, grid column 2 and the stored COD_TCE values. Boxes are declared with messages.expect in
 * the order the window must show them, so each expect has to come before the click that raises it.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <memory>

#include "grid_typing.h"
#include "register_fixture.h"
#include "registers/deducao.h"
#include "registers/pes_tce.h"

namespace albor::test {
namespace {

using ui::Button;
using ui::Icon;

// Shown after Confirmar has written every pending row; its absence from a case means the save was
// stopped.
const ui::ExpectedMessage kSaved{
    .title = "OK", .text = "Alteração efetuada com sucesso!", .icon = Icon::Information};
const ui::ExpectedMessage kNotSaved{
    .title = "Erro", .text = "Erro ao efetuar a Alteração!", .icon = Icon::Error};
// Raised when the chosen court code has MOV "0" in the court table, as 90000000 has in this
// fixture.
const ui::ExpectedMessage kNoMovement{
    .title = "Erro", .text = "Receita do TCE/QZ não pode receber Movimento!", .icon = Icon::Error};

// Validation refusals all share this title and icon; only the text differs, so the case table
// builds them from the text alone.
ui::ExpectedMessage warning(const QString& text) {
    return {.title = "Atenção", .text = text, .icon = Icon::Warning};
}

// Yes/No question with No as the default; answer is the button the scripted user presses, so Yes
// lets the save continue and No stops it.
ui::ExpectedMessage unknownCodeQuestion(const QString& code, Button answer) {
    return {.title = "Atenção",
            .text = "O código " + code + " não consta da tabela do TCE/QZ. Gravar assim mesmo?",
            .icon = Icon::Question,
            .answer = answer,
            .buttons = std::vector{Button::Yes, Button::No},
            .defaultButton = Button::No};
}

class DeductionWindow : public RegisterTest {
  protected:
    DeductionWindow() {
        // Supplies the descriptions in grid column 1, matched on CODRE; the 97 row serves only the
        // allocation scheme.
        db.rows("RECTAB", {"CODRE", "NOMRE"},
                {{"9511120200", "DEDUÇÃO DO IPTU"},
                 {"9517210102", "DEDUÇÃO DO FPM"},
                 {"9711120200", "DEDUÇÃO DO IPTU (97)"}});
        // Columns are code, name and MOV. 90000000 has MOV "0", so it is the refused summary code,
        // and 91999999 is absent, which is what raises the unknown-code question.
        courtTable({{"11120200", "IPTU", "1"},
                    {"90000000", "DEDUÇÕES", "0"},
                    {"91120200", "DEDUÇÃO IPTU", "1"},
                    {"97210102", "DEDUÇÃO FPM", "1"}});
    }

    // The register scheme: deductions under codes beginning with 95.
    void registerScheme() {
        // Read back ORDER BY CODRE, 9511120200 comes first, so the stored list starts as {"",
        // "97210102"}; the NULL COD_TCE reads as an empty string.
        db.rows("RECORC_DEDUCOES",
                {"CODRE", "CODRE_REF", "VINGRUPO", "VINCODIGO", "VALOR", "COD_TCE"},
                {{"9517210102", "9517210102", "01", "002", Value(), "97210102"},
                 {"9511120200", "9511120200", "01", "001", 1500.25, Value()}});
    }

    // The allocation scheme: deductions among the allocations, under codes beginning with 97.
    void allocationScheme() {
        // This RECORC_DEDUCOES row gives no COD_TCE; in this scheme the codes live in RECDIS.
        db.rows("RECORC_DEDUCOES", {"CODRE", "CODRE_REF", "VINGRUPO", "VINCODIGO"},
                {{"9711120200", "9711120200", "01", "001"}});
        // Only fichas 7 and 8 carry the deduction's CODRE, so the grid lists two rows; ficha 9
        // must keep 11120200 through a save.
        db.rows("RECDIS", {"FICHA", "CODRE", "VINGRUPO", "VINCODIGO", "EXTRA", "COD_TCE"},
                {{7, "9711120200", "01", "001", "N", "91120200"},
                 {8, "9711120200", "01", "002", "N", "91120200"},
                 {9, "1.1.1.2.02.00", "01", "001", "N", "11120200"}});
    }

    // Showing the window lets visibility, focus and key clicks behave as they do for a user; the
    // caller owns the window.
    std::unique_ptr<TFrmDeducao> open(RegisterServices withServices) {
        auto window = std::make_unique<TFrmDeducao>(std::move(withServices));
        window->show();
        return window;
    }
    std::unique_ptr<TFrmDeducao> open() { return open(services()); }

    // The ASSERT returns only from this helper, so if the code is not found Confirmar is never
    // clicked and the search is left unanswered.
    static void choose(TFrmPesTCE& search, const QString& code) {
        ASSERT_TRUE(search.locateCode(code)) << code.toStdString();
        search.Confirmar->click();
    }

    // Takes column 0 of every result row as text; a NULL becomes an empty string, which is why a
    // missing code compares equal to "".
    QStringList stored(const QString& sql) {
        QStringList codes;
        auto result = db.connection().query(sql);
        while (result.next())
            codes << result.value(0).toString();
        return codes;
    }
    QStringList storedRegister() {
        return stored("SELECT COD_TCE FROM RECORC_DEDUCOES ORDER BY CODRE");
    }
    QStringList storedAllocations() { return stored("SELECT COD_TCE FROM RECDIS ORDER BY FICHA"); }

    // Column 2 holds the court code, the only column the user can type into.
    static QStringList codes(TFrmDeducao& window) { return gridColumn(*window.DBGrid1, 2); }

    static void expectBrowseMode(TFrmDeducao& window) {
        EXPECT_EQ(window.Fechar->text(), QStringLiteral("Fecha&r"));
        EXPECT_TRUE(window.alterar->isEnabled());
        EXPECT_FALSE(window.pesq->isEnabled());
        EXPECT_FALSE(window.Confirmar->isEnabled());
        // In browse mode Fechar closes the window instead of cancelling, and neither the search
        // nor Confirmar can be used.
        EXPECT_FALSE(window.DBGrid1->cellEditing());
    }
};

TEST_F(DeductionWindow, WithoutDeductionsTheWindowSaysSoAndCloses) {
    QGuiApplication::setApplicationDisplayName("TCE/QZ (Vrs: 8.0.0.0)");
    // With nothing in RECORC_DEDUCOES the window reports it under the application's display name
    // and closes itself.
    messages.expect({.title = "TCE/QZ (Vrs: 8.0.0.0)",
                     .text = "Receitas de Dedução não configurada no Orçamento."});
    const auto window = open();
    // Runs pending events so a close that the window posts while opening takes effect before
    // visibility is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->scheme(), DeductionScheme::None);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->rows().isActive());
}

TEST_F(DeductionWindow, TheRegisterSchemeListsTheDeductionRegister) {
    registerScheme();
    const auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Classifica Receita de Dedução"));
    EXPECT_EQ(window->LblRec->text(), QStringLiteral("Configurando Receitas 95xx"));
    EXPECT_EQ(gridCaptions(*window->DBGrid1),
              QStringList({"Receita VORM", "Descrição da Receita", "Receita TCE/QZ"}));
    EXPECT_EQ(gridColumn(*window->DBGrid1, 0), QStringList({"9511120200", "9517210102"}));
    EXPECT_EQ(gridColumn(*window->DBGrid1, 1), QStringList({"DEDUÇÃO DO IPTU", "DEDUÇÃO DO FPM"}));
    EXPECT_EQ(codes(*window), QStringList({"", "97210102"}));
    EXPECT_EQ(editableColumns(*window->DBGrid1), QList<int>{2});
    QStringList buttons;
    for (QPushButton* b : {window->pesq, window->alterar, window->Confirmar, window->Fechar})
        buttons << b->text();
    EXPECT_EQ(buttons, QStringList({"Pesquisar (F1)", "&Alterar", "&Confirmar", "Fecha&r"}));
    expectBrowseMode(*window);
}

TEST_F(DeductionWindow, TheSearchOffersOnlyCourtCodesBeginningWithNine) {
    registerScheme();
    QStringList offered;
    // The callback records the codes the search offers and cancels, so the grid must keep its
    // original codes.
    const auto window = open(searching([&offered](TFrmPesTCE& search) {
        offered = gridColumn(*search.DBGrid1, 0);
        search.Cancelar->click();
    }));
    window->alterar->click();
    window->pesq->click();
    // 11120200 does not begin with 9 and is left out; the summary code 90000000 is still offered
    // and is refused only on choice.
    EXPECT_EQ(offered, QStringList({"90000000", "91120200", "97210102"}));
    EXPECT_EQ(codes(*window), QStringList({"", "97210102"}));
}

TEST_F(DeductionWindow, ACodeChosenInTheSearchIsSavedInTheRegister) {
    registerScheme();
    const auto window = open(searching([](TFrmPesTCE& search) { choose(search, "91120200"); }));
    window->alterar->click();
    EXPECT_TRUE(window->pesq->isEnabled());
    EXPECT_TRUE(window->DBGrid1->cellEditing());
    // F1 on the code cell opens the same search as the pesq button; searchesShown shows that
    // exactly one dialog opened.
    window->DBGrid1->setCurrentIndex(window->DBGrid1->rows().index(0, 2));
    QTest::keyClick(window->DBGrid1, Qt::Key_F1);
    EXPECT_EQ(searchesShown, 1);
    EXPECT_EQ(codes(*window), QStringList({"91120200", "97210102"}));
    // The chosen code reaches the grid but not the database until Confirmar.
    EXPECT_EQ(storedRegister(), QStringList({"", "97210102"}));
    messages.expect(kSaved);
    window->Confirmar->click();
    EXPECT_EQ(storedRegister(), QStringList({"91120200", "97210102"}));
    expectBrowseMode(*window);
}

TEST_F(DeductionWindow, ASummaryCourtCodeIsRefused) {
    registerScheme();
    const auto window = open(searching([](TFrmPesTCE& search) { choose(search, "90000000"); }));
    window->alterar->click();
    messages.expect(kNoMovement);
    window->pesq->click();
    // After the refusal the cell keeps its empty value.
    EXPECT_EQ(codes(*window), QStringList({"", "97210102"}));
}

TEST_F(DeductionWindow, TheAllocationSchemeChangesOnlyTheAllocationOfTheRow) {
    allocationScheme();
    const auto window = open();
    EXPECT_EQ(window->LblRec->text(), QStringLiteral("Configurando Receitas 97xx"));
    EXPECT_EQ(gridColumn(*window->DBGrid1, 0), QStringList({"9711120200", "9711120200"}));
    EXPECT_EQ(gridColumn(*window->DBGrid1, 1),
              QStringList({"DEDUÇÃO DO IPTU (97)", "DEDUÇÃO DO IPTU (97)"}));
    window->alterar->click();
    // The two rows can come in either order, so the row of ficha 8 is worked out from the current
    // record. For example, if the current record is ficha 8, then ficha8 is row 0; otherwise it is
    // row 1.
    const int ficha8 = window->rows().fieldByName("FICHA").asInteger() == 8 ? 0 : 1;
    typeInCell(*window->DBGrid1, ficha8, 2, "97210102");
    messages.expect(kSaved);
    window->Confirmar->click();
    // Only ficha 8 changes; fichas 7 and 9 keep their codes.
    EXPECT_EQ(storedAllocations(), QStringList({"91120200", "97210102", "11120200"}));
}

// Each refused row is explained before the outcome; the save is rolled back and stays pending.
TEST_F(DeductionWindow, ARefusedRowIsExplainedThenTheSaveIsRolledBack) {
    registerScheme();
    const auto window = open();
    window->alterar->click();
    typeInCell(*window->DBGrid1, 0, 2, "91120200");
    typeInCell(*window->DBGrid1, 1, 2, "91999999");
    // Changes row 1 in another session, so its write no longer matches the record the window read.
    db.connection().execute("UPDATE RECORC_DEDUCOES SET VALOR = 10 WHERE CODRE = '9517210102'");
    // Validation runs before any write, so the question about the unknown code comes first, then
    // the database error, then the failure box.
    messages.expect(unknownCodeQuestion("91999999", Button::Yes));
    messages.expect({.title = "Erro",
                     .text = "Ocorreram Problemas...\rRecord not found or changed by another user",
                     .icon = Icon::Error,
                     .owner = ui::Owner::None});
    messages.expect(kNotSaved);
    window->Confirmar->click();
    // The final failure box carries the database error text as its details.
    EXPECT_EQ(messages.shown().back().details, "Record not found or changed by another user");
    // Nothing is written, not even row 0's valid code, while the grid keeps both typed codes for
    // another try.
    EXPECT_EQ(storedRegister(), QStringList({"", "97210102"}));
    EXPECT_EQ(codes(*window), QStringList({"91120200", "91999999"}));
    EXPECT_TRUE(window->Confirmar->isEnabled());
}

// A deduction's court code is mandatory and the court's eight digits; one absent from the
// court's table is asked about, No the default. Whatever stops the save leaves the grid on the
// code's cell and the database as it was.
TEST_F(DeductionWindow, ACodeTheFileCannotCarryIsRefusedAndAnUnknownOneAskedAbout) {
    // Shared tail of the two malformed-code warnings, which otherwise differ only in the quoted
    // code.
    const QString invalid =
        " da receita 9517210102 é inválido!!!\rInforme os 8 dígitos do código da tabela do TCE/QZ.";
    // Each case gives the text typed into row 1, the box it raises, and the code stored in row 1
    // afterwards.
    const struct {
        QString typed;
        ui::ExpectedMessage box;
        QString stored;
    } cases[] = {
        {"", warning("Campo Receita TCE/QZ da receita 9517210102 Obrigatório!!!"), "97210102"},
        {"9112", warning("O código Receita TCE/QZ \"9112\"" + invalid), "97210102"},
        {"91I20200", warning("O código Receita TCE/QZ \"91I20200\"" + invalid), "97210102"},
        {"91999999", unknownCodeQuestion("91999999", Button::No), "97210102"},
        {"91999999", unknownCodeQuestion("91999999", Button::Yes), "91999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Every case seeds the table afresh; the DELETE at the end of the loop keeps the next case
        // from doubling its rows.
        registerScheme();
        const auto window = open();
        window->alterar->click();
        typeInCell(*window->DBGrid1, 1, 2, c.typed);
        messages.expect(c.box);
        // Only the accepted unknown code stores what was typed, so only that case ends with the
        // success box.
        if (c.stored == c.typed)
            messages.expect(kSaved);
        window->Confirmar->click();
        messages.verifyAllShown();
        EXPECT_EQ(storedRegister(), QStringList({"", c.stored}));
        if (c.stored != c.typed) {
            // A stopped save leaves the current cell on row 1's code column, ready for the user to
            // correct.
            EXPECT_EQ(window->DBGrid1->currentIndex(), window->DBGrid1->rows().index(1, 2));
        }
        db.connection().execute("DELETE FROM RECORC_DEDUCOES");
    }
}

TEST_F(DeductionWindow, CancelDropsTheChangeAndCloseEndsTheWindow) {
    registerScheme();
    const auto window = open();
    window->alterar->click();
    typeInCell(*window->DBGrid1, 0, 2, "91120200");
    // In edit mode Fechar cancels: the typed code is dropped and the window returns to browse
    // mode; only a second click closes it.
    window->Fechar->click();
    expectBrowseMode(*window);
    EXPECT_EQ(codes(*window), QStringList({"", "97210102"}));
    window->Fechar->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(storedRegister(), QStringList({"", "97210102"}));
}

}  // namespace
}  // namespace albor::test
