/*
 * Builds the message boxes that the works register tests expect a scripted user to meet, each
 * fixed by title, text and icon. A question box also carries its buttons, its default button and
 * the reply the script gives. The save and delete outcomes are kept as ready-made constants built
 * from the information and error helpers.
 */
#pragma once

#include "support/scripted_messages.h"

// The boxes the works registers show, as the scripted user expects them.
namespace albor::test::works_messages {

using ui::Button;
using ui::ExpectedMessage;
using ui::Icon;

inline ExpectedMessage information(const QString& text) {
    return {.title = "Informação", .text = text, .icon = Icon::Information};
}
inline ExpectedMessage error(const QString& text) {
    return {.title = "Erro", .text = text, .icon = Icon::Error};
}
inline ExpectedMessage warning(const QString& text) {
    return {.title = "Atenção", .text = text, .icon = Icon::Warning};
}
// The answer is what the scripted user presses; No is the box's default button.
inline ExpectedMessage deleteQuestion(Button answer) {
    return {.title = "Atenção",
            .text = "Deseja realmente Excluir o Registro?",
            .icon = Icon::Question,
            .answer = answer,
            .buttons = std::vector{Button::Yes, Button::No},
            .defaultButton = Button::No};
}
inline const ExpectedMessage kSaved = information("Registro Gravado com Sucesso!!!");
inline const ExpectedMessage kNotSaved = error("Erro ao Gravar o Regitro!!!");
inline const ExpectedMessage kDeleted = information("Registro Excluído com Sucesso!!!");
inline const ExpectedMessage kNotDeleted = error("Erro ao Excluir o Regitro!!!");

}  // namespace albor::test::works_messages
