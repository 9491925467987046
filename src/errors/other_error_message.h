#pragma once

#include <QString>

#include "platform/ui/message_service.h"

namespace albor {

// The box explaining any error that is neither of the data-access layer nor a conversion,
// among them the SQL errors of the database server ("Column unknown", "Table unknown").
// `site` is the download site named by the structure messages.
ui::Message otherErrorMessage(const QString& message, const QString& site);

// The name the server reports after `word` (upper case): the text after the word and the
// blank or line break that follows it, without the "-" that starts the status formatter's
// continuation lines, up to the end of that line ("...\n-Column unknown\n-NOME\n-At line
// 1..." gives NOME).
QString nameAfter(const QString& message, const QString& word);

}  // namespace albor
