#include "cli/console_messages.h"

#include <algorithm>

namespace albor::cli {

ui::Button ConsoleMessages::show(const ui::Message& message) {
    QString text = message.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    out_ << "[" << message.title << "] " << text << '\n';
    if (!message.details.isEmpty())
        out_ << "  Detalhes: " << message.details << '\n';
    const auto offers = [&](ui::Button b) {
        return std::find(message.buttons.begin(), message.buttons.end(), b) !=
               message.buttons.end();
    };
    if (offers(ui::Button::Yes) && offers(ui::Button::No)) {
        out_ << (answerYes_ ? "  -> Sim" : "  -> Não") << '\n';
        out_.flush();
        return answerYes_ ? ui::Button::Yes : ui::Button::No;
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
