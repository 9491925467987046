/*
 * Turns commitment events into rows. Each public call looks up the commitment or payer it refers
 * to, builds a value vector and hands it to one of the nine RowInsert writers held in Tables.
 * Beside the rows, the book keeps committed commitments by key, the last payment per commitment,
 * and counters for orders, per-entity order sequences, split IDs and per-account cheques. A
 * commitment must be committed before it is liquidated, paid or reduced, and a paid reduction
 * needs an earlier pay call for that commitment; otherwise the lookups throw Error.
 */
#include "demo/commitment_book.h"

#include "demo/literals.h"
#include "demo/row_insert.h"
#include "platform/errors/error.h"

namespace albor::demo {

// Every row vector built below lists its values in the same order as the column names given here,
// so adding or moving a column means changing both places.
struct CommitmentBook::Tables {
    explicit Tables(fb::Connection& db)
        : commitments(db, "DESPES",
                      {"PKEMP", "PKEMPA", "NEMPG", "FICHA", "CODIF", "DATAE", "VADEM", "TPEM",
                       "PROC", "NUMLIC", "PRODU", "FRI", "FRG", "FRC", "CATEC_ANT", "CODLO_ANT",
                       "CFPRO_ANT", "CONVENIO", "CONTRATO"}),
          liquidations(db, "DESLIQ", {"PKEMP", "NUMLIQ", "DATAE", "VALIQ"}),
          subCommitments(db, "DESSUB", {"PKEMP", "NUMSUB", "NUMLIQ", "VALOR"}),
          invoices(db, "NOTA", {"PKEMP", "NUMSUB", "NOTA", "SERIE", "DTLAN", "CHAVE_NOTA"}),
          orderLinks(db, "SUBORD", {"PKEMP", "NUMSUB", "ORDPG"}),
          orders(db, "ORDPAG", {"ORDPG", "ORDPGSEQ", "EMPRESA", "COMP", "DTPAG", "VALOR"}),
          splits(db, "RATEIO_PAGAMENTO",
                 {"ID", "ORDPG", "PKEMP", "NEMPG", "NUMSUB", "CHEQN", "CONTA", "DTLAN", "VALOR"}),
          cash(db, "ORDCAI", {"CONTA", "DTLAN", "VALOR"}),
          renderings(db, "DESPESAD", {"PKEMP", "DTPRESTACAO"}) {}

    RowInsert commitments;
    RowInsert liquidations;
    RowInsert subCommitments;
    RowInsert invoices;
    RowInsert orderLinks;
    RowInsert orders;
    RowInsert splits;
    RowInsert cash;
    RowInsert renderings;
};

namespace {

// NEMPG falls back to the key when no number was given: payroll commitment 1020 has number 0 and
// gets 1020, while carried-over commitment 801 keeps its 2011 number 1435.
int numberOf(const Commitment& c) {
    return c.number == 0 ? c.key : c.number;
}

// An electronic invoice access key of 44 digits, made up from what identifies the invoice.
QString invoiceKey(const Commitment& c, int liquidation, QDate date, const QString& invoice) {
    // Dots are removed before padding, so "1.204" becomes "000001204"; right(9) keeps the last
    // nine digits of a longer number, because rightJustified does not cut. The parts add up to 2 +
    // 4 + 14 + 5 + 9 + 10 = 44 characters. For commitment 60, creditor 10, liquidation 1 and
    // invoice "000341" on 30.06.2012, the parts after "29" are "1206", "00000000000010", the fixed
    // digits, "000000341" and "0000006001" (60 * 100 + 1).
    QString number = invoice;
    number.remove(QLatin1Char('.'));
    return QStringLiteral("29") + date.toString(QStringLiteral("yyMM")) +
           QString::number(c.creditor).rightJustified(14, QLatin1Char('0')) +
           QStringLiteral("55001") + number.rightJustified(9, QLatin1Char('0')).right(9) +
           QString::number(c.key * 100 + liquidation).rightJustified(10, QLatin1Char('0'));
}

}  // namespace

CommitmentBook::CommitmentBook(fb::Connection& db, Payers payers)
    : tables_(std::make_unique<Tables>(db)), payers_(std::move(payers)) {}

CommitmentBook::~CommitmentBook() = default;

const Commitment& CommitmentBook::commitmentOf(int key) const {
    const auto found = commitments_.find(key);
    if (found == commitments_.end())
        throw Error(QStringLiteral("No commitment %1 in the demo").arg(key));
    return found->second;
}

const Payer& CommitmentBook::payerOf(int ficha) const {
    const auto found = payers_.find(ficha);
    if (found == payers_.end())
        throw Error(QStringLiteral("No allocation %1 in the demo").arg(ficha));
    return found->second;
}

std::vector<Value> CommitmentBook::entryRow(const Commitment& c, int key, int commitment,
                                            QDate date, Decimal amount, const QString& kind,
                                            const QString& description) const {
    const FormerCoding former = c.former.value_or(FormerCoding{});
    return {key,
            optionalKey(commitment),
            numberOf(c),
            c.ficha,
            c.creditor,
            date,
            amount,
            kind,
            optionalText(c.process),
            optionalKey(c.tender),
            description,
            optionalText(former.use),
            optionalText(former.group),
            optionalText(former.source),
            optionalText(former.category),
            optionalText(former.unit),
            optionalText(former.functional),
            optionalKey(c.agreement),
            optionalText(c.contract)};
}

void CommitmentBook::commit(const Commitment& c) {
    // This call is made only for its check: an unknown ficha throws before the commitment is
    // stored or written.
    payerOf(c.ficha);
    // A repeated key replaces the stored commitment and writes a second DESPES row.
    commitments_[c.key] = c;
    tables_->commitments.row(entryRow(c, c.key, 0, c.date, c.amount, c.kind, c.description));
}

void CommitmentBook::liquidate(int commitment, int number, QDate date, Decimal amount,
                               const QString& invoice) {
    const Commitment& c = commitmentOf(commitment);
    tables_->liquidations.row({commitment, number, date, amount});
    // Sub-commitment n is written with liquidation n and the same amount, so pay and reduce can
    // use one number for both.
    tables_->subCommitments.row({commitment, number, number, amount});
    if (!invoice.isEmpty())
        tables_->invoices.row(
            {commitment, number, invoice, "1", date, invoiceKey(c, number, date, invoice)});
}

QString CommitmentBook::nextCheque(const QString& account) {
    int& last = cheques_[account];
    // The first cheque of account "0002" is 850000 + 2 * 1000 + 1 = 852001. Account text that is
    // not a number converts to 0 and starts from 850001.
    if (last == 0)
        last = 850000 + account.toInt() * 1000;
    return QString::number(++last);
}

void CommitmentBook::pay(int commitment, int liquidation, QDate date, Decimal amount) {
    const Commitment& c = commitmentOf(commitment);
    const Payer& payer = payerOf(c.ficha);
    // Order numbers run from 1 across all entities in pay call order, while the ORDPAG sequence
    // starts again at 1 for each entity.
    const int order = nextOrder_++;
    tables_->orderLinks.row({commitment, liquidation, order});
    tables_->orders.row({order, ++orderSequence_[payer.entity], payer.entity, "S", date, amount});
    tables_->splits.row({nextSplit_++, order, commitment, numberOf(c), liquidation,
                         nextCheque(payer.account), payer.account, date, amount});
    tables_->cash.row({payer.account, date, -amount});
    // Only the latest payment of a commitment is kept, and reduce reverses against it.
    lastPayment_[commitment] = {order, liquidation};
}

void CommitmentBook::reduce(const Reduction& r) {
    const Commitment& c = commitmentOf(r.commitment);
    // The entry copies ficha, creditor, process and the coding of the reduced commitment. It takes
    // its own key, names the reduced commitment as PKEMPA and stores the amount negated.
    tables_->commitments.row(entryRow(c, r.key, r.commitment, r.date, -r.amount, r.kind, r.reason));
    if (r.liquidation != 0)
        tables_->liquidations.row({r.commitment, r.liquidation, r.date, -r.amount});
    if (!r.paid)
        return;
    const auto payment = lastPayment_.find(r.commitment);
    if (payment == lastPayment_.end())
        throw Error(QStringLiteral("Commitment %1 has no payment to annul").arg(r.commitment));
    const Payer& payer = payerOf(c.ficha);
    // The reversing split carries the entry's key as PKEMP, no cheque and a negative amount; the
    // cash row below gives the amount back to the account.
    tables_->splits.row({nextSplit_++,
                         payment->second.order,
                         r.key,
                         numberOf(c),
                         payment->second.liquidation,
                         {},
                         payer.account,
                         r.date,
                         -r.amount});
    tables_->cash.row({payer.account, r.date, r.amount});
}

void CommitmentBook::renderAccounts(int entry, QDate date) {
    tables_->renderings.row({entry, date});
}

void CommitmentBook::deposit(const QString& account, QDate date, Decimal amount) {
    tables_->cash.row({account, date, amount});
}

}  // namespace albor::demo
