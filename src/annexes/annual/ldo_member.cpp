/*
 * Maps stored codes to written ones and lists the columns a member's source must hold.
 */
#include "annexes/annual/ldo_member.h"

namespace albor {

std::int64_t LdoMember::writtenCode(std::int64_t stored) const {
    const auto it = renumbering.find(stored);
    // For example, member 32 maps 5 to 4 and writes 3 as 3.
    return it == renumbering.end() ? stored : it->second;
}

QStringList LdoMember::requiredColumns() const {
    // The sort key comes first, then each non-empty detail column once, compared case-blind.
    QStringList columns{sortKey};
    for (const RecordField& f : detail.fields())
        if (!f.column.isEmpty() && !columns.contains(f.column, Qt::CaseInsensitive))
            columns << f.column;
    return columns;
}

}  // namespace albor
