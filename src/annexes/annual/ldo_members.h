#pragma once

#include <QString>

#include "annexes/annual/ldo_member.h"

namespace albor {

// The member of the budget-guidelines family whose annex number is `key` ("29" to "37",
// no "34"): the data that make Gera_Anexo29 ... Gera_Anexo37 differ.
const LdoMember& ldoMember(const QString& key);

}  // namespace albor
