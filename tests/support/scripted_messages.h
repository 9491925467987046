#pragma once

#include <gtest/gtest.h>

#include "platform/ui/scripted_message_service.h"

namespace albor::test {

// The scripted message service bound to the running test: a box or picker that was not
// expected fails the test at once, with both texts in full; expected steps that never
// came fail it when the object goes out of scope.
//
//     albor::test::ScriptedMessages messages;
//     messages.expect({.title = "Atenção", .text = "...", .icon = ui::Icon::Warning,
//                      .answer = ui::Button::No});
//     codeUnderTest(messages);
class ScriptedMessages : public ui::ScriptedMessageService {
  public:
    ScriptedMessages()
        : ScriptedMessageService(
              [](const QString& failure) { ADD_FAILURE() << failure.toStdString(); }) {}
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;
    ~ScriptedMessages() override { verifyAllShown(); }

    // A warning box titled "Atenção".
    void expectWarning(const QString& text) {
        expect({.title = "Atenção", .text = text, .icon = ui::Icon::Warning});
    }
    // The box that ends a generation run that did everything chosen, over its summary.
    void expectRunSuccess(const QString& summary) {
        expect({.title = "Atenção",
                .text = "Arquivos Gerados com Sucesso!\r\r" + summary,
                .icon = ui::Icon::Information});
    }
};

}  // namespace albor::test
