#pragma once

#include <QString>

#include "errors/error_report_services.h"

namespace albor {

// Explains why the database refused a row, from the text the data-access layer reported
// for it: every known kind of refusal in the text shows its own box, in a fixed order. A
// deadlock ends the program. Never raises; always returns true.
bool TrataErro(const QString& texto, const ErrorReportServices& services);

// The same with the services registered for the application-wide handler; without them the
// text goes to the log (standard error).
bool TrataErro(const QString& texto);

}  // namespace albor
