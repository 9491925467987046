#include "registers/revenue_rows.h"

#include "platform/dataset/firebird_provider.h"

namespace albor {

// A revenue with two allocations is listed twice. Finding its RECTAB row by every value as
// read would make the second of two changes to it miss the row the first one changed, so the
// row is found by its code.
UpdateSettings revenueRowsUpdate() {
    return {QStringLiteral("RECTAB"), UpdateMode::WhereKeyOnly, {QStringLiteral("CODRE")}};
}

void prepareRevenueRows(ClientDataset& rows, fb::Connection& conexao) {
    rows.setProvider(std::make_shared<FirebirdProvider>(conexao));
    rows.setCommandText(kRevenueRowsSql);
    rows.setUpdateSettings(revenueRowsUpdate());
}

}  // namespace albor
