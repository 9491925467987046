/*
 * Drives the Modelo 23 report window from start to finish on the offscreen platform. The fixture's
 * database gains a CADCLI row naming year 2012 and entity 12345, plus entity names. It is then
 * closed and reopened through the window's own connection. The window gets scripted messages and a
 * viewer callback that only records each report it is handed. Tests set widgets, click buttons or
 * send keys, then check the recorded reports, the expected message boxes and the focus.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "reports/modelo23_fixture.h"
#include "reports/offscreen_application.h"
#include "reports/window/frm_modelo23.h"
#include "support/scripted_messages.h"

namespace albor::test {
namespace {

// Item texts in combo order, so a test compares the whole list, order included.
QStringList items(const QComboBox& box) {
    QStringList out;
    for (int i = 0; i < box.count(); ++i)
        out << box.itemText(i);
    return out;
}

// Flattens every text of every page, so a test can ask whether a string appears anywhere in the
// report regardless of page breaks.
QStringList allTexts(const reports::ReportPages& report) {
    QStringList out;
    for (const auto& page : report.pages)
        for (const auto& text : page.texts)
            out << text.text;
    return out;
}

class Modelo23Window : public Modelo23Fixture {
  protected:
    Modelo23Window() {
        // The application object must exist before any widget is made; application() creates it
        // only once per process.
        application();
        db.rows("CADCLI", {"MEXER", "EMPRESA"}, {{2012, 12345}});
        db.rows("TABEMPRESA", {"EMPRESA", "NOME"},
                {{1, "PREFEITURA MUNICIPAL"}, {12345, "FUNDO MUNICIPAL DE SAUDE"}});
        // The builder's handle is closed before the window's connection opens the same database
        // with the builder's parameters.
        db.close();
        conexao.open(db.params());
        // The viewer only stores a copy of the report, so the size of shown counts the
        // confirmations that produced a report.
        window = std::make_unique<TFrmModelo23>(TFrmModelo23::Services{
            conexao, messages,
            [this](const reports::ReportPages& report, QWidget*) { shown.push_back(report); }});
        window->show();
    }

    ScriptedMessages messages;
    fb::Connection conexao;
    std::unique_ptr<TFrmModelo23> window;
    std::vector<reports::ReportPages> shown;
};

TEST_F(Modelo23Window, StartsWithTheProductsEntityAndTheLastDayOfItsYear) {
    EXPECT_EQ(items(*window->cbent),
              QStringList({"0000 - CONSOLIDADO", "0001 - PREFEITURA MUNICIPAL",
                           "12345 - FUNDO MUNICIPAL DE SAUDE"}));
    // The starting entity is the CADCLI one, 12345, and the date is 31 December of its MEXER year,
    // 2012.
    EXPECT_EQ(window->cbent->currentText(), "12345 - FUNDO MUNICIPAL DE SAUDE");
    EXPECT_EQ(window->DATAE2->text(), "31/12/2012");
    EXPECT_TRUE(window->CkValor->isChecked());
    EXPECT_EQ(window->CkValor->text(), "Filtrar somente empenhos com valores");
    EXPECT_EQ(window->btnok->text(), "&Confirmar");
    EXPECT_EQ(window->btncancel->text(), "Fecha&r");
}

TEST_F(Modelo23Window, WithoutADateNothingRuns) {
    window->DATAE2->clear();
    messages.expect({.title = QGuiApplication::applicationDisplayName(),
                     .text = "Informe a Data!",
                     .icon = ui::Icon::None,
                     .buttons = std::vector{ui::Button::Ok}});
    // The scripted box must appear with exactly this title, text, no icon and a single Ok button;
    // shown stays empty.
    window->btnok->click();
    EXPECT_TRUE(shown.empty());
}

TEST_F(Modelo23Window, AnImpossibleDateRunsNothingAndTheWindowStaysOpen) {
    // 31/02/2012 is not a real date; no message is expected, so any box shown here would fail the
    // test through ScriptedMessages.
    window->DATAE2->setText("31/02/2012");
    window->btnok->click();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Modelo23Window, EnterAndDownInTheDateMoveOnUpMovesBack) {
    // The window is made active so that QApplication::focusWidget reports focus moves inside it.
    QApplication::setActiveWindow(window.get());
    for (const auto& [key, expected] :
         std::vector<std::pair<int, QWidget*>>{{Qt::Key_Return, window->CkValor},
                                               {Qt::Key_Down, window->CkValor},
                                               {Qt::Key_Up, window->cbent}}) {
        // Focus returns to the date before each key, so every step starts from the same widget.
        window->DATAE2->setFocus();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(window->DATAE2, &press);
        EXPECT_EQ(QApplication::focusWidget(), expected) << key;
    }
}

TEST_F(Modelo23Window, ConfirmingShowsTheReportOfTheChosenEntityAndMayBeRepeated) {
    // On 30/06/2012 entity 12345's carried-over commitment 102 has its April payment of 250.00;
    // commitment 100 belongs to entity 1 and must not appear.
    window->DATAE2->setText("30/06/2012");
    window->btnok->click();
    ASSERT_EQ(shown.size(), 1u);
    QStringList texts = allTexts(shown[0]);
    EXPECT_TRUE(texts.contains("102"));   // paid on the entity's carried-over commitment
    EXPECT_FALSE(texts.contains("100"));  // another entity's
    EXPECT_TRUE(texts.contains("Entidade: 12345 - FUNDO MUNICIPAL DE SAUDE"));
    EXPECT_TRUE(texts.contains("Situação até 30/06/2012"));

    // Index 0 is the consolidated item; with the values filter off, commitment 103, with nothing
    // paid or annulled, is still listed.
    window->cbent->setCurrentIndex(0);
    window->CkValor->setChecked(false);
    window->btnok->click();
    ASSERT_EQ(shown.size(), 2u);
    texts = allTexts(shown[1]);
    EXPECT_TRUE(texts.contains("100"));
    EXPECT_TRUE(texts.contains("103"));  // both amounts zero, kept without the filter
    EXPECT_TRUE(texts.contains("Entidade: 0000 - CONSOLIDADO"));
}

}  // namespace
}  // namespace albor::test
