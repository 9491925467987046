#pragma once

#include <QString>

#include "platform/ui/message_service.h"

// The kinds of box in which the error handlers explain an error.
namespace albor::error_boxes {

// Owned by the application window, titled "Atenção", information icon.
ui::Message information(const QString& text);
// Owned by the application window, titled "Atenção", warning icon.
ui::Message warning(const QString& text);
// Without owner, titled "Erro", error icon.
ui::Message error(const QString& text);
// A table or column missing from the database: "ERRO DE ESTRUTURA", information icon.
ui::Message structure(const QString& text);

}  // namespace albor::error_boxes
