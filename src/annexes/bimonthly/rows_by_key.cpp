#include "annexes/bimonthly/rows_by_key.h"

#include "generation/annex_file.h"

namespace albor {
namespace {

// Keys are compared as the values they hold: a commitment numbered 5 is the same whether a
// statement gives it as an integer or as a decimal.
QString keyOf(const Value& key) {
    if (!key.holds<Decimal>() && !key.holds<double>())
        return key.toString();
    QString text = key.toDecimal().toString();
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

}  // namespace

void RowsByKey::open(AnnexFile& file, const SqlText& sql, const RecordLayout& layout) {
    file.open(rows_, sql, {&layout});
    byKey_.clear();
    for (rows_.first(); !rows_.eof(); rows_.next()) {
        const Value key = rows_.fieldByName(keyColumn_).value();
        if (!key.isNull())
            byKey_[keyOf(key)].append(rows_.recNo());
    }
}

void RowsByKey::forEach(const Value& key, const std::function<void(ClientDataset&)>& visit) {
    if (key.isNull())
        return;
    const auto found = byKey_.constFind(keyOf(key));
    if (found == byKey_.constEnd())
        return;
    for (const int recNo : *found) {
        rows_.setRecNo(recNo);
        visit(rows_);
    }
}

}  // namespace albor
