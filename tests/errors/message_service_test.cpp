/*
 * Tests the scripted message service that stands in for dialogs, and the Qt box built from a
 * ui::Message. The scripted service takes expected boxes and pickers in order through its expect
 * calls and answers them as they come. It reports mismatches, unexpected steps and steps that
 * never came through a failure callback. The Qt tests build boxes with createMessageBox under an
 * offscreen QApplication and read back their title, text, icon, buttons and pressed button.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/ui/qt/message_box.h"
#include "platform/ui/scripted_message_service.h"
#include "support/scripted_messages.h"

namespace ui = albor::ui;

namespace {

// A scripted service whose failures are collected instead of failing the test, so the
// reports themselves can be checked.
struct RecordingScript {
    // Declared before service, so it is constructed first and already exists when the service's
    // callback refers to it.
    QStringList failures;
    // The callback appends each report in order instead of failing the test.
    ui::ScriptedMessageService service{[this](const QString& f) { failures << f; }};
};

// A yes/no question whose default is No. It is shown as is, and in the Qt tests it serves as a
// base whose icon is changed.
const ui::Message kQuestion{.title = "Atenção",
                            .text = "Deseja Finalizar o Módulo TCE/QZ?",
                            .icon = ui::Icon::Question,
                            .buttons = {ui::Button::Yes, ui::Button::No},
                            .defaultButton = ui::Button::No};

// Builds one QApplication shared by every Qt test. argc and argv are static because QApplication
// keeps referring to them after construction.
QApplication& application() {
    static int argc = 1;
    static char name[] = "error_tests";
    static char* argv[] = {name, nullptr};
    // Chooses the offscreen platform unless one is already set, so no display is needed. This must
    // happen before the application is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

}  // namespace

TEST(ScriptedMessages, AnswersTheExpectedBoxesInOrder) {
    albor::test::ScriptedMessages messages;
    messages.expect({.title = "Atenção",
                     .text = "Deseja Finalizar o Módulo TCE/QZ?",
                     .icon = ui::Icon::Question,
                     .answer = ui::Button::Yes,
                     .buttons = std::vector{ui::Button::Yes, ui::Button::No},
                     .defaultButton = ui::Button::No,
                     .owner = ui::Owner::Application});
    messages.expectFolderPick("Selecione a Pasta", QString("/tmp/saida"));
    messages.expect({.title = "Erro", .text = "b", .icon = ui::Icon::Error});
    messages.expectFilePick("Banco", std::nullopt);

    // The scripted answer Yes is returned.
    EXPECT_EQ(messages.show(kQuestion), ui::Button::Yes);
    EXPECT_EQ(messages.pickFolder("Selecione a Pasta"), QString("/tmp/saida"));
    // No answer was scripted for this box, so it answers Ok.
    EXPECT_EQ(messages.show({.title = "Erro", .text = "b", .icon = ui::Icon::Error}),
              ui::Button::Ok);
    EXPECT_EQ(messages.pickFile("Banco", {"Arquivo Orva", {"Orva.mdb"}}), std::nullopt);
    // Four steps were scripted, but only the two message boxes are in shown(); the pickers are
    // not.
    EXPECT_EQ(messages.shown().size(), 2u);
}

TEST(ScriptedMessages, AMismatchShowsBothTextsInFullAndWhereTheyDiffer) {
    RecordingScript script;
    script.service.expect(
        {.title = "Atenção", .text = "Linha 1\rLinha 2", .icon = ui::Icon::Warning});
    script.service.show(
        {.title = "Atenção", .text = "Linha 1\rLinha 3", .icon = ui::Icon::Warning});

    ASSERT_EQ(script.failures.size(), 1);
    const QString& report = script.failures[0];
    EXPECT_TRUE(report.contains("(text differ)")) << report.toStdString();
    EXPECT_TRUE(report.contains(R"("Linha 1\rLinha 2")")) << report.toStdString();
    EXPECT_TRUE(report.contains(R"("Linha 1\rLinha 3")")) << report.toStdString();
    // Counting from 1: "Linha 1" is 7 characters, "\r" is the 8th, "Linha " runs 9 to 14, and the
    // differing "2"/"3" is the 15th.
    EXPECT_TRUE(report.contains("first differ at character 15")) << report.toStdString();
}

// kQuestion has default button No and an owner left unset, which the report shows differs from
// None. The second expectation gives neither, so it matches and only one failure is recorded.
TEST(ScriptedMessages, ChecksButtonsDefaultAndOwnerOnlyWhenGiven) {
    RecordingScript script;
    script.service.expect({.title = "Atenção",
                           .text = kQuestion.text,
                           .icon = ui::Icon::Question,
                           .defaultButton = ui::Button::Yes,
                           .owner = ui::Owner::None});
    script.service.expect({.title = "Atenção", .text = kQuestion.text, .icon = ui::Icon::Question});
    script.service.show(kQuestion);
    script.service.show(kQuestion);

    ASSERT_EQ(script.failures.size(), 1);
    EXPECT_TRUE(script.failures[0].contains("(default button, owner differ)"))
        << script.failures[0].toStdString();
}

// With nothing expected, the first box is reported as unexpected, numbered from 1. The folder
// picker then arrives where the "esperada" box was expected, so that report names both.
// verifyAllShown reports the folder pick that never came.
TEST(ScriptedMessages, ReportsUnexpectedBoxesPickersAndStepsThatNeverCame) {
    RecordingScript script;
    script.service.show({.title = "Erro", .text = "inesperada", .icon = ui::Icon::Error});
    script.service.expect({.title = "Atenção", .text = "esperada"});
    script.service.pickFolder("Pasta");
    script.service.expectFolderPick("Outra pasta", QString("/x"));
    script.service.verifyAllShown();

    ASSERT_EQ(script.failures.size(), 3);
    EXPECT_TRUE(script.failures[0].startsWith("Unexpected message box 1"))
        << script.failures[0].toStdString();
    EXPECT_TRUE(script.failures[0].contains(R"("inesperada")"));
    EXPECT_TRUE(script.failures[1].contains(R"(folder picker titled "Pasta")"));
    EXPECT_TRUE(script.failures[1].contains(R"("esperada")"));
    EXPECT_TRUE(script.failures[2].contains(R"(never came, a folder picker titled "Outra pasta")"))
        << script.failures[2].toStdString();
}

TEST(ScriptedMessages, ControlCharactersAreWrittenAsEscapes) {
    EXPECT_EQ(ui::visibleText("a\rb\nc\td\\e\x01"), R"(a\rb\nc\td\\e\u0001)");
}

// With no buttons given, the box has a single Ok button as its default. Plain-text format shows
// "<b>" and "%" literally.
TEST(QtMessageBox, ShowsTheMessageExactlyAsPlainText) {
    application();
    const ui::Message message{
        .title = "ERRO DE ESTRUTURA",
        .text = "O Valor Informado de: <150%> é Inválido!!\rLinha\r\n<b>fim</b>",
        .icon = ui::Icon::Information};
    const auto box = ui::createMessageBox(message, nullptr);

    EXPECT_EQ(box->windowTitle(), "ERRO DE ESTRUTURA");
    // A lone "\r" and a "\r\n" pair each become a single "\n".
    EXPECT_EQ(box->text(), "O Valor Informado de: <150%> é Inválido!!\nLinha\n<b>fim</b>");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    EXPECT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Ok));
}

TEST(QtMessageBox, IconsButtonsDefaultAndTheButtonPressed) {
    application();
    struct Case {
        ui::Icon icon;
        QMessageBox::Icon qtIcon;
    };
    // Information is covered by the previous test; Error maps to Qt's Critical.
    for (const Case& c :
         {Case{ui::Icon::None, QMessageBox::NoIcon}, Case{ui::Icon::Warning, QMessageBox::Warning},
          Case{ui::Icon::Error, QMessageBox::Critical},
          Case{ui::Icon::Question, QMessageBox::Question}}) {
        ui::Message message = kQuestion;
        message.icon = c.icon;
        const auto box = ui::createMessageBox(message, nullptr);
        EXPECT_EQ(box->icon(), c.qtIcon);
        ASSERT_EQ(box->buttons().size(), 2);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        // No button has been clicked yet, and the answer is No.
        EXPECT_EQ(ui::pressedButton(*box, message), ui::Button::No) << "closed without a button";
        // click() makes Yes the box's clicked button, which pressedButton maps back to
        // ui::Button::Yes.
        box->button(QMessageBox::Yes)->click();
        EXPECT_EQ(ui::pressedButton(*box, message), ui::Button::Yes);
    }
}
