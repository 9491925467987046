#pragma once

#include "generation/bimester_period.h"
#include "generation/entity_filter.h"
#include "platform/text/sql_text.h"

namespace albor {

// The bimester and year the commitments file is made for, with its entity or fund condition.
struct EmpScope {
    BimesterPeriod period;
    QString year;  // ANO
    EntityFilter filter;
};

// The statements of the commitments file. The per-commitment ones (payments, annulments and
// payment annulments of one commitment) are run once for the whole file and return the key of
// the commitment each row belongs to (COMMITMENT), in the order each commitment's own
// statement gives: run per commitment, their joins on tables without an index on the key
// would make the file grow with the square of its commitments.
namespace emp_statements {

// Every commitment of the bimester with its creditor, classification and value.
SqlText mainQuery(const EmpScope& scope);

// Payments of the bimester of each commitment, through its liquidations.
SqlText paymentsByCommitment(const EmpScope& scope);
// Annulments of the bimester of each commitment.
SqlText annulmentsByCommitment(const EmpScope& scope);
// Payment annulments of the bimester of each commitment (the commitment the annulment entry
// refers to), with the order of the annulled payment (ORDPG).
SqlText paymentAnnulmentsByCommitment(const EmpScope& scope);

// Payments of the bimester of commitments of earlier months, with the payment's order (ORDPG)
// and commitment (PKEMP).
SqlText earlierPayments(const EmpScope& scope);
SqlText earlierAnnulments(const EmpScope& scope);
// With the order of the annulled payment (ORDPG) and its commitment (COMMITMENT).
SqlText earlierPaymentAnnulments(const EmpScope& scope);

// The invoice rule's two sources, each in the order that makes its first row per key the one
// taken. Invoices reached from a payment order through the liquidations, per order and
// commitment (ORDPG, PKEMP); invoices of a commitment (PKEMP).
SqlText invoicesByOrder();
SqlText invoicesByCommitment();

// The payment order or cheque text of every payment of each commitment (PKEMP), first by
// payment date, then order.
SqlText paymentsInDateOrder();

}  // namespace emp_statements
}  // namespace albor
