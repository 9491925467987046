/*
 * Hands out movement numbers while the agreements file is written. clear must run before each
 * file.
 */
#include "annexes/bimonthly/agreement_movements.h"

namespace albor {

void AgreementMovements::clear() {
    numbers_.clear();
    agreements_ = 0;
    running_ = 1;
}

int AgreementMovements::addAgreement(const QString& process) {
    ++agreements_;
    // A repeated process still gets a fresh number, such as 2, but later lookups keep returning
    // the first one.
    if (!numbers_.contains(process))
        numbers_.insert(process, agreements_);
    return agreements_;
}

int AgreementMovements::transfer(const QString& process) {
    const int number = follow(process);
    // The counter moves after the number is taken: after a transfer under agreement 3, a transfer
    // without an agreement gets 4.
    ++running_;
    return number;
}

int AgreementMovements::additive(const QString& process) {
    return follow(process);
}

int AgreementMovements::follow(const QString& process) {
    const auto found = numbers_.constFind(process);
    if (found != numbers_.constEnd())
        running_ = *found;
    return running_;
}

}  // namespace albor
