/*
 * Sums carried-over commitments per classification, leaving out those in their group's liquidated
 * list. Every liquidated call must come before the commitments, because each commitment is judged
 * when it is added.
 */
#include "annexes/bimonthly/carried_over_sums.h"

namespace albor {

void CarriedOverSums::liquidated(const QString& group, std::int64_t pkemp) {
    liquidated_[group].insert(pkemp);
}

void CarriedOverSums::commitment(const QString& classification, const QString& group,
                                 const Value& pkemp, const Value& vadem) {
    const auto list = liquidated_.constFind(group);
    const bool listEmpty = list == liquidated_.constEnd() || list->isEmpty();
    // This follows SQL's NOT IN. A null PKEMP passes only an empty list; any other PKEMP passes
    // when the list is empty or lacks it.
    const bool notIn = pkemp.isNull() ? listEmpty : listEmpty || !list->contains(pkemp.toInteger());
    if (notIn && !vadem.isNull())
        sums_[classification] += vadem.toDecimal();
}

Decimal CarriedOverSums::of(const std::optional<QString>& classification) const {
    // A missing key or an unsummed classification gives zero; the result is rescaled to two
    // decimals.
    return (classification ? sums_.value(*classification) : Decimal()).rescaled(2);
}

}  // namespace albor
