/*
 * Reads once per file the items each participant won, groups them under a "tender/participant"
 * key, and turns each group into the compact list and total that WonItems::of returns.
 */
#include "annexes/bimonthly/won_items.h"

#include "annexes/bimonthly/lic_statements.h"
#include "generation/annex_file.h"
#include "platform/dataset/client_dataset.h"

namespace albor {
namespace {

QString keyOf(const Value& tender, const Value& participant) {
    return tender.toString() + u'/' + participant.toString();
}

}  // namespace

// Example: items 1,2,3,5,7,8 start the list as "1"; 2 and 3 open a range; 5 closes it with "-3"
// and adds ";5"; 7 adds ";7"; 8 opens a range that is closed after the loop, giving "1-3;5;7-8". A
// repeated item is written again.
WonItemList wonItemList(const QList<std::int64_t>& items, const QList<Decimal>& values) {
    WonItemList result;
    for (const Decimal& value : values)
        result.total += value;
    // With no items the list keeps its default "0", but the total still sums every value given.
    if (items.isEmpty())
        return result;
    result.list = QString::number(items.first());
    std::int64_t previous = items.first();
    bool rangeOpen = false;
    for (qsizetype i = 1; i < items.size(); ++i) {
        const std::int64_t item = items[i];
        if (item == previous + 1) {
            rangeOpen = true;
        } else {
            if (rangeOpen)
                result.list += u'-' + QString::number(previous);
            result.list += u';' + QString::number(item);
            rangeOpen = false;
        }
        previous = item;
    }
    if (rangeOpen)
        result.list += u'-' + QString::number(previous);
    return result;
}

void WonItems::load(AnnexFile& file, const LicScope& scope) {
    ClientDataset rows(QStringLiteral("CdsAux4"));
    file.open(rows, lic_statements::wonItems(scope));
    QHash<QString, QList<std::int64_t>> items;
    QHash<QString, QList<Decimal>> values;
    for (rows.first(); !rows.eof(); rows.next()) {
        const QString key = keyOf(rows.fieldByName(QStringLiteral("NUMLIC")).value(),
                                  rows.fieldByName(QStringLiteral("CODIF")).value());
        items[key].append(rows.fieldByName(QStringLiteral("ITEM")).value().toInteger());
        values[key].append(rows.fieldByName(QStringLiteral("VALOR")).value().toDecimal());
    }
    byParticipant_.clear();
    for (auto it = items.constBegin(); it != items.constEnd(); ++it)
        byParticipant_.insert(it.key(), wonItemList(it.value(), values.value(it.key())));
}

// A pair with no won items gets a default WonItemList: the list "0" and a default Decimal total.
WonItemList WonItems::of(const Value& tender, const Value& participant) const {
    return byParticipant_.value(keyOf(tender, participant));
}

}  // namespace albor
