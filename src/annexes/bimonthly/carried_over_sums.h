#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>

#include "platform/value/value.h"

namespace albor {

// The carried-over commitments not liquidated before the year, summed per classification in
// one pass. Each classification's statement sums the commitments of that classification
// whose PKEMP is NOT IN the commitments liquidated before the year under the same
// classification (or the same category, the group). Every liquidation is given first.
class CarriedOverSums {
  public:
    // A commitment liquidated before the year, under the group.
    void liquidated(const QString& group, std::int64_t pkemp);
    // A carried-over commitment of the classification (in the group); a NULL PKEMP is NOT
    // IN only an empty list, a NULL amount adds nothing.
    void commitment(const QString& classification, const QString& group, const Value& pkemp,
                    const Value& vadem);
    // COALESCE(SUM(VADEM), 0) of the classification; zero for none.
    Decimal of(const std::optional<QString>& classification) const;

  private:
    QHash<QString, QSet<std::int64_t>> liquidated_;
    QHash<QString, Decimal> sums_;
};

}  // namespace albor
