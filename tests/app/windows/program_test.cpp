// The desktop program's command line, its package-information window and the text editor
// that shows error logs.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>

#include "app/program/program_options.h"
#include "app/program/register_windows.h"
#include "app/windows/package_form.h"
#include "app/windows/text_editor.h"
#include "installation/settings_folder.h"
#include "platform/ui/qt/portuguese.h"
#include "support/scripted_messages.h"

namespace albor {
namespace {

// "design" turns the mode on only as the first argument after the program's name once options and
// their values are skipped: "--ini-dir /opt/vorm design" still counts, "x design" and "Design" do
// not, and anything after "design" is accepted.
TEST(ProgramOptions, DesignMustBeTheArgumentRightAfterTheProgramsName) {
    const struct {
        QStringList arguments;
        bool design;
    } cases[] = {
        {{"albor8"}, false},
        {{"albor8", "design"}, true},
        {{"albor8", "--ini-dir", "/opt/vorm", "design"}, true},
        {{"albor8", "Design"}, false},
        {{"albor8", "x", "design"}, false},
        {{"albor8", "design", "x"}, true},
    };
    for (const auto& c : cases) {
        const ProgramOptions options = parseProgramOptions(c.arguments);
        EXPECT_EQ(options.design, c.design) << c.arguments.join(' ').toStdString();
        // Every case, including the misplaced and miscased "design", expects an empty error, so
        // none of them is refused.
        EXPECT_EQ(options.error, "");
    }
}

// Options are read both as "--name value" and "--name=value"; without any of them the folder and
// screenshot file are empty and the generator panel is off.
TEST(ProgramOptions, ReadsTheFolderThePanelAndTheScreenshotOptions) {
    ProgramOptions options = parseProgramOptions(
        {"albor8", "--ini-dir=/opt/vorm", "--gerador", "--screenshot", "a.png"});
    EXPECT_EQ(options.iniDir, "/opt/vorm");
    EXPECT_TRUE(options.showGenerator);
    EXPECT_EQ(options.screenshotFile, "a.png");

    options = parseProgramOptions({"albor8"});
    EXPECT_EQ(options.iniDir, "");
    EXPECT_FALSE(options.showGenerator);
    EXPECT_EQ(options.screenshotFile, "");

    // An option that takes a value, given last with nothing after it, yields an error naming the
    // option instead of an empty value.
    EXPECT_EQ(parseProgramOptions({"albor8", "--ini-dir"}).error, "--ini-dir pede um valor");
    EXPECT_EQ(parseProgramOptions(
                  {"albor8", "--screenshot", "a.png", "--screenshot-janela", "TFrmLocObra"})
                  .screenshotWindow,
              "TFrmLocObra");
    // --screenshot-janela is refused unless --screenshot is given as well.
    EXPECT_EQ(parseProgramOptions({"albor8", "--screenshot-janela", "TFrmCadObra"}).error,
              "--screenshot-janela pede --screenshot");
    // The error starts with the unknown name and then lists the known windows, so only its start
    // is compared.
    EXPECT_TRUE(parseProgramOptions({"albor8", "--screenshot=a.png", "--screenshot-janela=X"})
                    .error.startsWith("janela desconhecida: X (janelas: TFrmClassRec,"));
    EXPECT_EQ(parseProgramOptions({"albor8", "--tela"}).error, "opção desconhecida: --tela");
}

// These only check that each register entry is set; what the entries open is not exercised here.
TEST(ProgramRegisterWindows, TheFourWorksRegistersAreBound) {
    test::ScriptedMessages messages;
    const RegisterWindows windows = programRegisterWindows(messages);
    EXPECT_TRUE(windows.cadObra);
    EXPECT_TRUE(windows.contratoObra);
    EXPECT_TRUE(windows.acompObra);
    EXPECT_TRUE(windows.aditObra);
}

TEST(ProgramRegisterWindows, TheCourtCodeAndBudgetUnitRegistersAreBound) {
    test::ScriptedMessages messages;
    const RegisterWindows windows = programRegisterWindows(messages);
    EXPECT_TRUE(windows.classRec);
    EXPECT_TRUE(windows.deducao);
    EXPECT_TRUE(windows.entidade);
    EXPECT_TRUE(windows.fundos);
    EXPECT_TRUE(windows.unidadeOrcam);
}

TEST(TFPackage, IsAnEmptyTreeThatEscCloses) {
    TFPackage package;
    EXPECT_EQ(package.windowTitle(), "Package Information");
    auto* tree = package.findChild<QTreeView*>();
    ASSERT_NE(tree, nullptr);
    // The tree may have no model at all or an empty one; either counts as empty.
    EXPECT_TRUE(tree->model() == nullptr || tree->model()->rowCount() == 0);

    package.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Esc is sent directly to the dialog rather than queued, so its visibility and result can be
    // checked right after the call.
    QCoreApplication::sendEvent(&package, &escape);
    EXPECT_FALSE(package.isVisible());
    EXPECT_EQ(package.result(), QDialog::Rejected);
}

// The command comes from VISUAL when it is not empty, else from EDITOR, else xdg-open; the value
// is split into words, double quotes keeping a path with spaces in one word, and shell characters
// such as ";" stay inside the words instead of being interpreted.
TEST(TextEditor, TheUsersEditorComesFirstAndIsNeverRunThroughAShell) {
    const struct {
        const char* visual;
        const char* editor;
        QStringList command;
    } cases[] = {
        {"code --wait", "vi", {"code", "--wait"}},
        {"", "\"/opt/meu editor/ed\" -n", {"/opt/meu editor/ed", "-n"}},
        {"", "", {"xdg-open"}},
        {"gedit; rm -rf ~", "", {"gedit;", "rm", "-rf", "~"}},
    };
    for (const auto& c : cases) {
        // Each ScopedEnvironment lasts one iteration, so a case's variables never leak into the
        // next case.
        ScopedEnvironment visual("VISUAL", c.visual);
        ScopedEnvironment editor("EDITOR", c.editor);
        EXPECT_EQ(textEditorCommand(), c.command) << c.visual << " / " << c.editor;
    }
}

// --help sets its own flag and leaves the error empty, so it is not handled as bad usage.
TEST(ProgramOptions, HelpIsAnOptionNotAnError) {
    const ProgramOptions options = parseProgramOptions({"albor8", "--help"});
    EXPECT_TRUE(options.help);
    EXPECT_EQ(options.error, "");
    EXPECT_TRUE(programHelp().startsWith("Uso: albor8 [--ini-dir PASTA]"));
}

// Qt's own buttons and pickers speak Portuguese once the translations are installed.
TEST(PortugueseTranslations, QtsOwnTextsArePortuguese) {
    ui::installPortugueseTranslations(*QCoreApplication::instance());
    QMessageBox box(QMessageBox::Question, "Atenção", "Deseja Finalizar o Módulo TCE/QZ?",
                    QMessageBox::Yes | QMessageBox::No);
    // Ampersands are removed before comparing, since a translated label may carry its accelerator
    // mark anywhere.
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), "Sim");
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), QString::fromUtf8("Não"));
    // QFileDialog's texts are checked through translate alone, without building a dialog.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"),
              QString::fromUtf8("Procurar em:"));
}

}  // namespace
}  // namespace albor
