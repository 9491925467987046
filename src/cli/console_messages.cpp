/*
 * Implements the message service for the console. show writes the box as text and answers it
 * without waiting for input. The folder and file pickers always report no choice. A box counts as
 * a question only when it offers both Yes and No; any other box returns its default button.
 */
#include "cli/console_messages.h"

#include <algorithm>

namespace albor::cli {
namespace {

// The answer as the box names it: its button's own caption when it has one.
QString answerCaption(const ui::Message& message, ui::Button answer) {
    // Uses the caption at the button's position. For example, buttons {Yes, No} with captions
    // {"Gerar", ""} show "Gerar" for Yes and fall back to "Não" for No.
    const auto at = std::find(message.buttons.begin(), message.buttons.end(), answer);
    const auto index = static_cast<qsizetype>(at - message.buttons.begin());
    if (index < message.captions.size() && !message.captions[index].isEmpty())
        return message.captions[index];
    return answer == ui::Button::Yes ? QStringLiteral("Sim") : QStringLiteral("Não");
}

}  // namespace

ui::Button ConsoleMessages::show(const ui::Message& message) {
    QString text = message.text;
    // "\r\n" is replaced first so it becomes one newline rather than two; a lone '\r' then becomes
    // '\n'.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    out_ << "[" << message.title << "] " << text << '\n';
    if (!message.details.isEmpty())
        out_ << "  Detalhes: " << message.details << '\n';
    const auto offers = [&](ui::Button b) {
        return std::find(message.buttons.begin(), message.buttons.end(), b) !=
               message.buttons.end();
    };
    if (offers(ui::Button::Yes) && offers(ui::Button::No)) {
        const ui::Button answer = answerYes_ ? ui::Button::Yes : ui::Button::No;
        out_ << "  -> " << answerCaption(message, answer) << '\n';
        // Flushed before returning, so the answer appears before anything the caller prints next.
        out_.flush();
        return answer;
    }
    out_.flush();
    return message.defaultButton;
}

std::optional<QString> ConsoleMessages::pickFolder(const QString&) {
    return std::nullopt;
}

std::optional<QString> ConsoleMessages::pickFile(const QString&, const ui::FileFilter&) {
    return std::nullopt;
}

}  // namespace albor::cli
