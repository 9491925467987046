/*
 * The contract pick list, showing every works-contract column read-only under the contract search
 * header.
 */
#include "registers/loc_cont_obra.h"

#include "registers/works_registers.h"

namespace albor {

TFrmLocContObra::TFrmLocContObra(fb::Connection& conexao, QWidget* parent)
    : PickList(conexao, kHeader, readOnlyColumns(contObraColumns()), parent) {}

}  // namespace albor
