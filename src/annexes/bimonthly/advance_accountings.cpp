/*
 * Rebuilds for each commitment number the cash-advance accountings a grouped statement would give,
 * from three statements read in turn: advance totals per process, rendering dates per entry, and
 * the returns in the scope. load must run before of, and each load replaces what the previous one
 * stored. Each return is counted once under every rendering date of its entry.
 */
#include "annexes/bimonthly/advance_accountings.h"

#include <algorithm>

#include "annexes/bimonthly/sup_statements.h"
#include "generation/annex_file.h"
#include "platform/dataset/client_dataset.h"

namespace albor {
namespace {

// Reads the named column of the row the dataset is on.
Value valueOf(ClientDataset& row, const char* column) {
    return row.fieldByName(QLatin1StringView(column)).value();
}

struct ProcessTotals {
    Value delivery;
    Value advanced;
};

// insert replaces an existing key, so for a repeated process the last row read wins.
QHash<QString, ProcessTotals> advancesByProcess(AnnexFile& file) {
    ClientDataset rows(QStringLiteral("CdsProcessos"));
    file.open(rows, sup_statements::advancesByProcess());
    QHash<QString, ProcessTotals> totals;
    for (rows.first(); !rows.eof(); rows.next())
        totals.insert(valueOf(rows, "PROC").toString(),
                      {valueOf(rows, "DATAENTREGA"), valueOf(rows, "VALOR")});
    return totals;
}

// The rendering dates of each entry; an entry without one has a single null date.
QHash<std::int64_t, QList<Value>> renderingsByEntry(AnnexFile& file) {
    ClientDataset rows(QStringLiteral("CdsPrestacoes"));
    file.open(rows, sup_statements::renderings());
    QHash<std::int64_t, QList<Value>> renderings;
    // An entry rendered twice gets two dates, and its returns are then counted under each of them.
    for (rows.first(); !rows.eof(); rows.next())
        renderings[valueOf(rows, "PKEMP").toInteger()].append(valueOf(rows, "DTPRESTACAO"));
    return renderings;
}

// Ascending, an absent value first.
bool before(const Value& a, const Value& b) {
    // A null sorts before a non-null, and two nulls compare equal. Dates compare as dates and
    // anything else as text, so "10" sorts before "9".
    if (a.isNull() || b.isNull())
        return a.isNull() && !b.isNull();
    if (a.holds<QDate>() && b.holds<QDate>())
        return a.toDate() < b.toDate();
    return a.toString() < b.toString();
}

// A group is one (process, return date, rendering) triple within a commitment.
bool sameGroup(const AdvanceAccounting& a, const Value& process, const Value& returned,
               const Value& rendered) {
    return a.process == process && a.returned == returned && a.rendered == rendered;
}

bool inOrder(const AdvanceAccounting& a, const AdvanceAccounting& b) {
    if (!(a.process == b.process))
        return before(a.process, b.process);
    if (!(a.returned == b.returned))
        return before(a.returned, b.returned);
    return before(a.rendered, b.rendered);
}

}  // namespace

void AdvanceAccountings::load(AnnexFile& file, const SupScope& scope) {
    // Both lookups are complete before the first return row is read.
    const QHash<QString, ProcessTotals> totals = advancesByProcess(file);
    const QHash<std::int64_t, QList<Value>> renderings = renderingsByEntry(file);
    ClientDataset rows(QStringLiteral("CdsAux2"));
    file.open(rows, sup_statements::returns(scope));
    byCommitment_.clear();
    for (rows.first(); !rows.eof(); rows.next()) {
        const Value commitment = valueOf(rows, "GROUP_KEY");
        // Rows without a commitment number are dropped; of() gives nothing for a null commitment
        // anyway.
        if (commitment.isNull())
            continue;
        const Value process = valueOf(rows, "PROCESSO");
        const Value returned = valueOf(rows, "DATAE");
        const Decimal value = valueOf(rows, "VADEM").toDecimal();
        QList<AdvanceAccounting>& accountings = byCommitment_[commitment.toString()];
        // An entry with no rendering gets a single null date, so its returns still form one group.
        const QList<Value> dates =
            renderings.value(valueOf(rows, "PKEMP").toInteger(), QList<Value>{Value()});
        for (const Value& rendered : dates) {
            auto group = std::find_if(accountings.begin(), accountings.end(), [&](const auto& a) {
                return sameGroup(a, process, returned, rendered);
            });
            if (group == accountings.end()) {
                // A null process, or one absent from the totals, leaves delivery and advanced as
                // default Values.
                const ProcessTotals t =
                    process.isNull() ? ProcessTotals{} : totals.value(process.toString());
                accountings.append({process, t.delivery, t.advanced, returned, rendered, {}});
                group = accountings.end() - 1;
            }
            // Each VADEM is subtracted, so returns stored as negatives build a positive balance:
            // -30 and -20 give 50.
            group->balance -= value;
        }
    }
    // The groups are sorted only after every row is in, because the search above scans the
    // unsorted list.
    for (QList<AdvanceAccounting>& accountings : byCommitment_)
        std::sort(accountings.begin(), accountings.end(), inOrder);
}

QList<AdvanceAccounting> AdvanceAccountings::of(const Value& commitment) const {
    // A null commitment and an unknown commitment both give an empty list.
    return commitment.isNull() ? QList<AdvanceAccounting>{}
                               : byCommitment_.value(commitment.toString());
}

}  // namespace albor
