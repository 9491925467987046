#pragma once

#include <QString>
#include <QStringList>

namespace albor::fb {

// The statements of an isql-style script, in order, each without its terminator.
// Statements end with the current terminator (";" until "SET TERM x" changes it)
// outside quoted strings, quoted names and comments ("--" to the end of the line and
// "/* */"); comments stay inside the text of the statement they stand in. "SET TERM",
// "COMMIT" and "COMMIT WORK" are consumed here: every statement commits on its own.
QStringList splitScript(const QString& script);

}  // namespace albor::fb
