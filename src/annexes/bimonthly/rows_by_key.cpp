#include "annexes/bimonthly/rows_by_key.h"

#include "generation/annex_file.h"

namespace albor {

void RowsByKey::open(AnnexFile& file, const SqlText& sql, const RecordLayout& layout) {
    file.open(rows_, sql, {&layout});
    byKey_.clear();
    for (rows_.first(); !rows_.eof(); rows_.next()) {
        const Value key = rows_.fieldByName(QStringLiteral("GROUP_KEY")).value();
        if (!key.isNull())
            byKey_[key.toString()].append(rows_.recNo());
    }
}

void RowsByKey::forEach(const Value& key, const std::function<void(ClientDataset&)>& visit) {
    if (key.isNull())
        return;
    const auto found = byKey_.constFind(key.toString());
    if (found == byKey_.constEnd())
        return;
    for (const int recNo : *found) {
        rows_.setRecNo(recNo);
        visit(rows_);
    }
}

}  // namespace albor
