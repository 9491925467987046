#pragma once

#include <QString>
#include <QTextStream>

#include "cli/command.h"

namespace albor::cli {

// The text of --help, listing the global options and every command.
QString helpText();

// The help of one command.
QString commandHelp(const Command& command);

// Writes a usage error and a hint at --help to `err`; returns kRefused.
int usageError(QTextStream& err, const QString& message);

}  // namespace albor::cli
