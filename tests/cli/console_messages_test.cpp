/*
 * Runs ConsoleMessages against a string-backed stream. show() returns Yes when the yes flag is
 * true and No when it is false. It writes the title in brackets and the text, then an arrow line
 * naming the answer: Sim or Não, or the button's caption when captions are given.
 */
#include <gtest/gtest.h>

#include "cli/console_messages.h"

namespace albor::cli {
namespace {

// Builds the question every case shows. When captions are given they name Yes, No and Cancel in
// that order, so the cases expect Yes echoed as the first caption and No as the second.
ui::Message question(QStringList captions = {}) {
    return {.title = QStringLiteral("Aviso"),
            .text = QStringLiteral("Importar?"),
            .icon = ui::Icon::Question,
            .buttons = {ui::Button::Yes, ui::Button::No, ui::Button::Cancel},
            .defaultButton = ui::Button::Yes,
            .captions = std::move(captions)};
}

// A question is answered as --sim says, and the answer is written as the box names it.
TEST(ConsoleMessages, WritesTheAnswerAsTheBoxNamesIt) {
    const QStringList choices{QStringLiteral("RCL - Relatório Impresso"),
                              QStringLiteral("RCL - Exportado"), QStringLiteral("Cancelar")};
    struct Case {
        bool yes;
        QStringList captions;
        ui::Button answer;
        QString line;
    } cases[] = {{true, {}, ui::Button::Yes, "  -> Sim"},
                 {false, {}, ui::Button::No, "  -> Não"},
                 {true, choices, ui::Button::Yes, "  -> RCL - Relatório Impresso"},
                 {false, choices, ui::Button::No, "  -> RCL - Exportado"}};
    for (const Case& c : cases) {
        QString written;
        QTextStream out(&written);
        ConsoleMessages console(out, c.yes);
        EXPECT_EQ(console.show(question(c.captions)), c.answer);
        EXPECT_EQ(written, QStringLiteral("[Aviso] Importar?\n") + c.line + u'\n');
    }
}

}  // namespace
}  // namespace albor::cli
