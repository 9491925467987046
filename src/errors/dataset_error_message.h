#pragma once

#include <QString>
#include <optional>

#include "platform/ui/message_service.h"

namespace albor {

// The box explaining an error of the data-access layer (client datasets, providers, field
// access) by its English text; nothing for an empty text. `site` is the download site named
// by the structure messages.
std::optional<ui::Message> datasetErrorMessage(const QString& message, const QString& site);

}  // namespace albor
