#pragma once

#include <QString>

#include "platform/dataset/client_dataset.h"
#include "platform/firebird/firebird.h"

namespace albor {

// The revenue codes of the year that the classification lists: those with an allocation not
// marked as extra, codes beginning with 95 left out, once per allocation.
inline const QString kRevenueRowsSql = QStringLiteral(
    "SELECT A.* FROM RECTAB A\n"
    "INNER JOIN RECDIS B ON B.CODRE = A.CODRE\n"
    "WHERE B.EXTRA = 'N' AND  (B.CODRE NOT LIKE '95%')\n"
    "ORDER BY A.CODRE ASCENDING");

// Where the changes of the revenue rows go: RECTAB, the row found by its revenue code.
UpdateSettings revenueRowsUpdate();

// Points the dataset at the revenue rows of the year's database, with its changes written
// back to RECTAB by the revenue code. Opening it is left to the caller.
void prepareRevenueRows(ClientDataset& rows, fb::Connection& conexao);

}  // namespace albor
