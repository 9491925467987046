#pragma once

#include <QString>

namespace albor {

// The condition that the allocation of the alias holds commitments carried over from earlier
// years: its balance account begins with 3211. A blank follows it.
inline QString carriedOverAllocation(QStringView alias) {
    return QStringLiteral("SUBSTRING(%1.BALCO FROM 1 FOR 4) = '3211' ").arg(alias);
}

}  // namespace albor
