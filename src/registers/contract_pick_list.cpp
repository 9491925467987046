/*
 * Gives the contracts' pick list: a factory for the TFrmLocContObra search on the given
 * connection, every contract with the highest CODIGO first, and the CODIGO key.
 */
#include "registers/contract_pick_list.h"

#include "registers/loc_cont_obra.h"

namespace albor {

PickListUse contractPickList() {
    return {[](fb::Connection& conexao, QWidget* owner) {
                return std::make_unique<TFrmLocContObra>(conexao, owner);
            },
            QStringLiteral("SELECT * FROM ALBOR_CONTOBRA ORDER BY CODIGO DESC"),
            QStringLiteral("CODIGO")};
}

}  // namespace albor
