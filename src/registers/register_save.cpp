#include "registers/register_save.h"

#include "platform/firebird/transaction_scope.h"
#include "registers/erros_gravacao.h"

namespace albor {

bool applyPendingChanges(ClientDataset& rows, fb::Connection& conexao) {
    if (rows.state() == DatasetState::Edit || rows.state() == DatasetState::Insert)
        rows.post();
    fb::TransactionScope transaction(conexao);
    if (rows.changeCount() > 0)
        ErrosGravacao = rows.applyUpdates(-1);
    if (ErrosGravacao != 0) {
        transaction.rollback();
        return false;
    }
    transaction.commit();
    return true;
}

}  // namespace albor
