/*
 * Runs one statement and indexes its record numbers by the integer in COMMITMENT, so that forEach
 * can revisit one commitment's rows by moving the dataset's cursor; open must be called before
 * forEach.
 */
#include "annexes/bimonthly/rows_by_commitment.h"

#include "generation/annex_file.h"

namespace albor {

void RowsByCommitment::open(AnnexFile& file, const SqlText& sql, const RecordLayout& layout) {
    file.open(rows_, sql, {&layout});
    byKey_.clear();
    for (rows_.first(); !rows_.eof(); rows_.next()) {
        const Value key = rows_.fieldByName(QStringLiteral("COMMITMENT")).value();
        if (!key.isNull())
            byKey_[key.toInteger()].append(rows_.recNo());
    }
}

void RowsByCommitment::forEach(const Value& commitment,
                               const std::function<void(ClientDataset&)>& visit) {
    // A null commitment, like one with no rows, never calls visit; after the visits the dataset
    // stays on the last row visited.
    if (commitment.isNull())
        return;
    const auto found = byKey_.constFind(commitment.toInteger());
    if (found == byKey_.constEnd())
        return;
    for (const int recNo : *found) {
        rows_.setRecNo(recNo);
        visit(rows_);
    }
}

}  // namespace albor
