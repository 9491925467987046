#pragma once

#include <QString>
#include <optional>

#include "errors/client_library_error.h"
#include "platform/ui/message_service.h"

namespace albor {

// The explanation of a client-library status code; nothing for a code without one.
// `contact` is the support contact named for a corrupt database.
std::optional<QString> textoErroIB(long code, const QString& message, const QString& contact);

// Shows the explanation of the error's code in an information box; codes without an
// explanation show nothing.
void MensagemErroIB(ui::MessageService& messages, const ClientLibraryError& error);

}  // namespace albor
