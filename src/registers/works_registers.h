#pragma once

#include <QStringList>

#include "registers/register_cycle.h"

namespace albor {

// The four registers of public works: works, their contracts, the contracts' monitoring
// events and their additives. Each names its parent record in its code field.
RegisterDefinition cadObraDefinition();
RegisterDefinition contratoObraDefinition();
RegisterDefinition acompObraDefinition();
RegisterDefinition aditObraDefinition();

// Every column of each table, in the order of its definition.
QStringList obraColumns();
QStringList contObraColumns();
QStringList acompObraColumns();
QStringList aditObraColumns();

}  // namespace albor
