#pragma once

#include <QString>
#include <optional>

#include "platform/ui/message_service.h"

namespace albor {

// Asks the year's database, on a connection of its own, whether it is locked for
// maintenance: the box explaining the refused row's text (who locked it and why, or the
// text alone when it is not locked), or nothing when the question could not be asked.
std::optional<ui::Message> lockedDatabaseMessage(const QString& texto);

}  // namespace albor
