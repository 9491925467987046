#pragma once

#include <QHash>
#include <QPair>

#include "platform/value/value.h"

namespace albor {

class AnnexFile;

// The invoice a payment shows: number (NOTA), series, date and validation key.
struct Invoice {
    Value number;
    Value series;
    Value date;
    Value key;
};

// The invoice of a payment: the first invoice, by date, liquidation and number, reached from
// its payment order through the liquidations of its own commitment; when there is none, the
// first invoice of a fallback commitment. The four columns always come from one invoice, and a
// payment order split over several commitments shows each commitment its own invoice.
class InvoiceRule {
  public:
    void load(AnnexFile& file);
    Invoice of(const Value& order, const Value& commitment, const Value& fallback) const;

  private:
    QHash<QPair<std::int64_t, std::int64_t>, Invoice> byOrder_;
    QHash<std::int64_t, Invoice> byCommitment_;
};

// The payment order or cheque text of each commitment's first payment, by payment date and
// then order: what a payment annulment of the commitment shows.
class FirstPayments {
  public:
    void load(AnnexFile& file);
    Value of(const Value& commitment) const;

  private:
    QHash<std::int64_t, Value> first_;
};

}  // namespace albor
