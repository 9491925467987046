#pragma once

#include <QDate>
#include <QString>
#include <map>
#include <memory>
#include <optional>

#include "demo/allocations.h"
#include "platform/firebird/firebird.h"
#include "platform/value/decimal.h"

namespace albor::demo {

// How a commitment carried over from an earlier year was classified then.
struct FormerCoding {
    QString functional;  // "04.122.0002.2003"
    QString category;    // "3.3.90.39"
    QString unit;        // "0200301"
    QString use;         // FRI
    QString group;       // FRG
    QString source;      // FRC
};

struct Commitment {
    int key = 0;  // PKEMP
    int ficha = 0;
    int creditor = 0;
    QDate date;
    Decimal amount;
    QString kind;  // TPEM: "OR", "ES", "GL", "AD", "FM"
    QString process;
    QString description;
    int number = 0;  // NEMPG; 0 gives the key
    int tender = 0;
    QString contract = {};
    int agreement = 0;
    std::optional<FormerCoding> former = {};
};

// An entry that reduces a commitment: an annulment ("AN") or the return of a cash advance
// ("DA"). When the reduced part was liquidated, the liquidation is annulled with it; when it
// was paid, so is the payment.
struct Reduction {
    int key;         // PKEMP of the entry
    int commitment;  // PKEMPA
    QDate date;
    Decimal amount;  // positive; stored negative
    QString kind;
    QString reason;
    int liquidation = 0;  // the liquidation annulled with it, 0 for none
    bool paid = false;
};

// Turns commitments and what happens to them into the rows the product keeps: the commitment
// and its entries (DESPES), liquidations with their sub-commitments and invoices (DESLIQ,
// DESSUB, NOTA), payment orders split among commitments (SUBORD, ORDPAG, RATEIO_PAGAMENTO),
// cash movements of the paying accounts (ORDCAI) and renderings of accounts (DESPESAD).
// Payment orders, their sequence per entity and cheque numbers are numbered in call order.
class CommitmentBook {
  public:
    CommitmentBook(fb::Connection& db, Payers payers);
    ~CommitmentBook();

    void commit(const Commitment& commitment);
    // Liquidation number n of the commitment, with its sub-commitment n; an invoice number
    // (NOTA) when the creditor issued one.
    void liquidate(int commitment, int number, QDate date, Decimal amount,
                   const QString& invoice = {});
    // Pays sub-commitment n through a payment order of its own.
    void pay(int commitment, int liquidation, QDate date, Decimal amount);
    void reduce(const Reduction& reduction);
    void renderAccounts(int entry, QDate date);
    void deposit(const QString& account, QDate date, Decimal amount);

  private:
    struct Tables;
    struct PaymentOrder {
        int order;
        int liquidation;
    };

    const Commitment& commitmentOf(int key) const;
    const Payer& payerOf(int ficha) const;
    std::vector<Value> entryRow(const Commitment& c, int key, int commitment, QDate date,
                                Decimal amount, const QString& kind,
                                const QString& description) const;
    QString nextCheque(const QString& account);

    std::unique_ptr<Tables> tables_;
    Payers payers_;
    std::map<int, Commitment> commitments_;
    std::map<int, PaymentOrder> lastPayment_;
    std::map<int, int> orderSequence_;  // per entity
    std::map<QString, int> cheques_;    // per account
    int nextOrder_ = 1;
    int nextSplit_ = 1;
};

}  // namespace albor::demo
