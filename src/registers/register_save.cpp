#include "registers/register_save.h"

#include <QScopeGuard>

#include "platform/firebird/transaction_scope.h"
#include "registers/erros_gravacao.h"

namespace albor {

ui::Message withReasons(ui::Message box, const SaveResult& result) {
    box.details = result.reasons();
    return box;
}

SaveResult applyPendingChanges(ClientDataset& rows, fb::Connection& conexao,
                               const RefusalHandler& explain) {
    if (rows.state() == DatasetState::Edit || rows.state() == DatasetState::Insert)
        rows.post();
    SaveResult result;
    rows.setRefusalHandler([&result, &explain](const Refusal& refusal) {
        result.refusals << refusal.message;
        if (explain)
            explain(refusal);
    });
    const auto forget = qScopeGuard([&rows] { rows.setRefusalHandler({}); });
    fb::TransactionScope transaction(conexao);
    if (rows.changeCount() > 0)
        ErrosGravacao = rows.applyUpdates(-1);
    if (ErrosGravacao != 0) {
        transaction.rollback();
        return result;
    }
    transaction.commit();
    result.committed = true;
    return result;
}

}  // namespace albor
