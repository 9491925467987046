#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "platform/firebird/firebird.h"
#include "platform/ui/message_service.h"

namespace albor {

// What a register window needs from the program around it.
struct RegisterServices {
    // The year's database; its transactions are the program-wide read-committed ones.
    fb::Connection& Conexao;
    ui::MessageService& messages;
    // The folder a path code stands for ("TD": the court's tables), ending with a separator.
    std::function<QString(const QString& code)> CaminhoSistema;
    // Shows a window the register opens (a search window) modally; returns its result.
    std::function<int(QDialog&)> showModal = [](QDialog& window) { return window.exec(); };
    // The fiscal year worked on, where the calendar of a blank date opens (0: the present one).
    int workingYear = 0;
};

}  // namespace albor
