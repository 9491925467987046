#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "annexes/bimonthly/carried_over_sums.h"
#include "annexes/bimonthly/classification_sums.h"
#include "platform/dataset/client_dataset.h"
#include "platform/text/sql_text.h"

namespace albor {

class AnnexFile;

// The figures and the carried-over amounts of every row of an expenditure file, read once:
// a statement per row would read every allocation again.
class ExpenditureFigures {
  public:
    // The key a row of the figures or of the carried-over commitments is summed under; none
    // when a code is NULL.
    using KeyOf = std::optional<QString> (*)(ClientDataset& row);

    // `columns` are the figures' sums; a liquidation before the year excludes the commitments
    // of its group (`groupOf`), which every row with a classification has.
    ExpenditureFigures(QStringList columns, KeyOf classificationOf, KeyOf groupOf)
        : figures_(std::move(columns)), classificationOf_(classificationOf), groupOf_(groupOf) {}

    // The grouped figures, then the liquidations before the year (PKEMP), then the
    // carried-over commitments (PKEMP, VADEM).
    void read(AnnexFile& file, const SqlText& figures, const SqlText& liquidatedBeforeTheYear,
              const SqlText& carriedOverCommitments);

    std::vector<NullableSum> figuresOf(const std::optional<QString>& classification) const {
        return figures_.of(classification);
    }
    Decimal carriedOverOf(const std::optional<QString>& classification) const {
        return carriedOver_.of(classification);
    }

  private:
    ClassificationSums figures_;
    CarriedOverSums carriedOver_;
    KeyOf classificationOf_;
    KeyOf groupOf_;
    ClientDataset cdsAux{QStringLiteral("cdsAux")};
};

}  // namespace albor
