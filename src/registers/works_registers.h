#pragma once

#include <QString>
#include <vector>

#include "registers/register_cycle.h"

namespace albor {

// The four registers of public works: works, their contracts, the contracts' monitoring
// events and their additives. Each names its parent record in its code field.
RegisterDefinition cadObraDefinition();
RegisterDefinition contratoObraDefinition();
RegisterDefinition acompObraDefinition();
RegisterDefinition aditObraDefinition();

// A column of a table and the caption its grids give it: the label of its edit.
struct ColumnCaption {
    QString field;
    QString caption;
};

// Every column of each table, in the order of its definition.
std::vector<ColumnCaption> obraColumns();
std::vector<ColumnCaption> contObraColumns();
std::vector<ColumnCaption> acompObraColumns();
std::vector<ColumnCaption> aditObraColumns();

}  // namespace albor
