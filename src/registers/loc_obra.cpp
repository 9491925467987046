/*
 * The works pick list, showing every works column read-only under the works search header.
 */
#include "registers/loc_obra.h"

#include "registers/works_registers.h"

namespace albor {

TFrmLocObra::TFrmLocObra(fb::Connection& conexao, QWidget* parent)
    : PickList(conexao, kHeader, readOnlyColumns(obraColumns()), parent) {}

}  // namespace albor
