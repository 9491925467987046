#pragma once

#include <QString>
#include <vector>

#include "cli/command.h"

namespace albor::cli {

// Every command of albor8-cli, in the order the help lists them.
const std::vector<Command>& commands();

// The command of that name, or nullptr.
const Command* findCommand(const QString& name);

}  // namespace albor::cli
