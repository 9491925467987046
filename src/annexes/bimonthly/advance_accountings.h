#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "platform/value/decimal.h"
#include "platform/value/value.h"

namespace albor {

class AnnexFile;
struct SupScope;

// One accounting of a cash advance: the returns of its process on one date with one rendering
// of accounts, with the date of the process's first advance and the total advanced in it.
struct AdvanceAccounting {
    Value process;    // PROC of the returns
    Value delivery;   // the earliest advance of the process
    Value advanced;   // the total advanced in the process
    Value returned;   // the returns' date
    Value rendered;   // the rendering of accounts, null when there is none
    Decimal balance;  // the returned amount, positive
};

// The accountings of every advance, read once for the file: the returns of each commitment
// number summed by process, return date and rendering date, in that order (an absent value
// first), as a grouped statement over the returns and their renderings would give them.
class AdvanceAccountings {
  public:
    void load(AnnexFile& file, const SupScope& scope);
    QList<AdvanceAccounting> of(const Value& commitment) const;

  private:
    QHash<QString, QList<AdvanceAccounting>> byCommitment_;
};

}  // namespace albor
