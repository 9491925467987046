#pragma once

#include <QStringList>

#include "platform/value/value.h"

namespace albor {
namespace fb {
class Connection;
}

// An entity number as the list writes it: at least four digits, zero-filled ("0007"; 12345
// stays whole).
QString entityNumberText(const Value& empresa);

// The entity number an entry of the list stands for: the number in front of " - " (0 for
// "0000 - CONSOLIDADO"). The whole number counts, so that entity 12345 is not taken for 1234.
int entityNumberOf(const QString& entry);

// The entries of the entity list: "0000 - CONSOLIDADO" first, then "NNNN - nome" for every
// row of TABEMPRESA in the order the query returns them.
QStringList entityEntries(fb::Connection& db);

}  // namespace albor
