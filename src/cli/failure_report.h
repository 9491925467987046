#pragma once

#include <QTextStream>
#include <exception>

namespace albor::cli {

// Writes an error that stopped a command the way the window's handler explains it: the
// Portuguese message, then the engine's own text under "Detalhes".
void reportFailure(const std::exception_ptr& error, QTextStream& err);

}  // namespace albor::cli
