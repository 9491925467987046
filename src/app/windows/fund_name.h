#pragma once

#include <QString>

namespace albor {
namespace fb {
class Connection;
}

// The short name (column nomeabreviado) of the fund whose code was typed; empty when no fund
// has that code. The code travels as a bound parameter, so whatever is typed stays a value.
QString fundShortName(fb::Connection& db, const QString& fundo);

}  // namespace albor
