/*
 * Loads two lookups for the commitments file, each from statements read once into hashes keyed by
 * integer ids. Each hash keeps the first row of a key in the statement's ORDER BY. load must run
 * before of; before that every lookup returns an empty result. InvoiceRule::load reuses one
 * dataset for its two statements in turn.
 */
#include "annexes/bimonthly/emp_lookups.h"

#include "annexes/bimonthly/emp_statements.h"
#include "generation/annex_file.h"
#include "platform/dataset/client_dataset.h"

namespace albor {
namespace {

const Value& column(ClientDataset& ds, const QString& name) {
    return ds.fieldByName(name).value();
}

Invoice invoiceAt(ClientDataset& ds) {
    return {column(ds, QStringLiteral("NOTA")), column(ds, QStringLiteral("SERIE")),
            column(ds, QStringLiteral("DTLAN")), column(ds, QStringLiteral("CHAVE_NOTA"))};
}

// The rows come in the rule's order: the first of a key is the one taken.
template <class Key, class T>
void keepFirst(QHash<Key, T>& hash, const Key& key, const T& value) {
    // A later row with the same key is ignored, so which value wins depends entirely on each
    // statement's ORDER BY.
    if (!hash.contains(key))
        hash.insert(key, value);
}

}  // namespace

void InvoiceRule::load(AnnexFile& file) {
    ClientDataset ds(QStringLiteral("QrNota"));
    file.open(ds, emp_statements::invoicesByOrder());
    // Rows without a payment order are skipped because the first hash is keyed by the order and
    // commitment pair.
    for (ds.first(); !ds.eof(); ds.next()) {
        const Value order = column(ds, QStringLiteral("ORDPG"));
        if (!order.isNull())
            keepFirst(byOrder_,
                      {order.toInteger(), column(ds, QStringLiteral("PKEMP")).toInteger()},
                      invoiceAt(ds));
    }
    file.open(ds, emp_statements::invoicesByCommitment());
    for (ds.first(); !ds.eof(); ds.next())
        keepFirst(byCommitment_, column(ds, QStringLiteral("PKEMP")).toInteger(), invoiceAt(ds));
}

// The order and commitment pair is tried first. If either is NULL or the pair is unknown, the
// fallback commitment's first invoice is used. A NULL or unknown fallback gives a default Invoice,
// because QHash::value returns a default-constructed value for a missing key.
Invoice InvoiceRule::of(const Value& order, const Value& commitment, const Value& fallback) const {
    if (!order.isNull() && !commitment.isNull()) {
        const auto found = byOrder_.constFind({order.toInteger(), commitment.toInteger()});
        if (found != byOrder_.constEnd())
            return *found;
    }
    if (fallback.isNull())
        return {};
    return byCommitment_.value(fallback.toInteger());
}

void FirstPayments::load(AnnexFile& file) {
    ClientDataset ds(QStringLiteral("QrPagamento"));
    file.open(ds, emp_statements::paymentsInDateOrder());
    for (ds.first(); !ds.eof(); ds.next())
        keepFirst(first_, column(ds, QStringLiteral("PKEMP")).toInteger(),
                  column(ds, QStringLiteral("NUMEROOBCHEQUE")));
}

// A NULL commitment, or one with no payment, yields an empty Value.
Value FirstPayments::of(const Value& commitment) const {
    return commitment.isNull() ? Value() : first_.value(commitment.toInteger());
}

}  // namespace albor
