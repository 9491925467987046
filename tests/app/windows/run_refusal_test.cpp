// The run's refusals as a user meets them: the box, and the focus on the control to mend.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "window_fixture.h"

namespace albor::test {
namespace {

class RunRefusalTest : public WindowTest {};

// Each case sets the radio button, the fund code and perhaps the folder, then puts the focus on
// gerar before clicking it, so any other focused control afterwards was chosen by the refusal.
TEST_F(RunRefusalTest, EachRefusalShowsItsMessageAndFocusesItsControl) {
    installation.yearDatabase().insert(
        "TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA"}, {"COD_TCE", "0101"}});
    TFrmPrincipalalbor& window = startedWindow();
    click("SmGeraTXT");
    control<QComboBox>("cbent")->setCurrentIndex(1);
    control<QLineEdit>("edtLocal")->setText(installation.path());

    struct Case {
        const char* name;
        bool fund;
        const char* fundCode;
        const char* folder;  // nullptr: keep the installation's folder
        const char* message;
        const char* focused;
    } cases[] = {
        {"blank fund", true, "  ", nullptr, "Informe o Fundo!", "edfundo"},
        {"unknown fund", true, "9", nullptr, "Fundo não Cadastrado!", "edfundo"},
        {"quote in the fund code", true, "1'", nullptr, "Fundo não Cadastrado!", "edfundo"},
        {"no folder", false, "", "", "Caminho onde os Arquivos serão gerados Obrigatório!",
         "edtLocal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder case picks RbEnt so the fund is not checked and only the empty folder can be
        // refused.
        click(c.fund ? "rbfundo" : "RbEnt");
        control<QLineEdit>("edfundo")->setText(QString::fromUtf8(c.fundCode));
        // A folder set here stays for later cases; the earlier cases keep the installation's path
        // and only the last one clears it.
        if (c.folder)
            control<QLineEdit>("edtLocal")->setText(QString::fromUtf8(c.folder));
        control<QPushButton>("gerar")->setFocus();
        messages.expect(
            {.title = "Atenção", .text = QString::fromUtf8(c.message), .icon = ui::Icon::Warning});
        click("gerar");
        messages.verifyAllShown();
        ASSERT_NE(window.focusWidget(), nullptr);
        EXPECT_EQ(window.focusWidget()->objectName(), c.focused);
        // After each refusal gerar is enabled again, so the next case can run and a user can
        // retry.
        EXPECT_TRUE(control<QPushButton>("gerar")->isEnabled());
    }
}

}  // namespace
}  // namespace albor::test
