#pragma once

#include <QString>

#include "platform/dataset/client_dataset.h"

// What the delivery files can carry of the court codes (COD_TCE) the registers keep. Each rule
// reads the dataset's current row and gives the refusal's text, or nothing when the code can be
// saved. Trailing blanks are a fixed-width column's padding, not part of a code.
namespace albor::court_codes {

// An entity's code fills the 4 characters the files' headers have for it; it is mandatory.
QString entityRefusal(ClientDataset& row);
// A fund's code, when given, is 4 characters like an entity's.
QString fundRefusal(ClientDataset& row);
// A revenue's court code, when given, is the court's eight digits.
QString revenueRefusal(ClientDataset& row);
// A deduction's court code is mandatory and the court's eight digits.
QString deductionRefusal(ClientDataset& row);

// The question asked before saving a court revenue code that the court's table does not hold.
QString unknownRevenueQuestion(const QString& code);

}  // namespace albor::court_codes
