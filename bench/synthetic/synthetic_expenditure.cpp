/*
 * Draws the expenditure budget and its commitments from one RandomSource. drawBudget splits fichas
 * from 10001 upward into current allocations and, every hundredth one, carry-over allocations.
 * Both sets are written and monthly deposits are made. Then each commitment key picks a current
 * allocation and goes through the CommitmentBook, either as a 2012 commitment or, about once in
 * fifty when carry-overs exist, as a 2011 one under a carry-over allocation. Every 25th key then
 * has part of its payment returned.
 */
#include "demo/allocations.h"
#include "demo/commitment_book.h"
#include "platform/errors/error.h"
#include "synthetic/synthetic_parts.h"

#include <algorithm>
#include <iterator>

namespace albor::synthetic {
namespace {

using demo::CarryOverAllocation;
using demo::Commitment;
using demo::ExpenditureAllocation;

// Budget units with the functional codes that belong to them, as the demo has them.
struct Program {
    int entity;
    int fund;
    const char* unit;
    const char* functional;
};

// Each allocation copies the entity, fund, unit and functional code from one row drawn uniformly
// from this table.
const Program kPrograms[] = {
    {2, 0, "01.001.01", "01.031.0001.2001"}, {1, 0, "02.002.01", "04.122.0002.2002"},
    {1, 0, "02.003.01", "04.122.0002.2003"}, {1, 0, "02.003.01", "04.123.0002.2003"},
    {1, 0, "02.004.01", "12.361.0010.2010"}, {1, 0, "02.004.02", "12.361.0010.2011"},
    {1, 0, "02.004.01", "12.361.0010.2012"}, {1, 0, "02.004.01", "12.365.0011.2015"},
    {1, 1, "02.005.01", "10.301.0020.2020"}, {1, 1, "02.005.01", "10.302.0021.2021"},
    {1, 2, "02.006.01", "08.244.0030.2030"}, {1, 0, "02.007.01", "15.451.0050.1050"},
    {1, 0, "02.007.01", "15.451.0050.2050"}, {3, 0, "02.008.01", "09.272.0040.2040"},
    {3, 0, "02.008.01", "09.122.0040.2041"},
};

const char* const kCategories[] = {"3.1.90.11", "3.1.90.13", "3.1.91.13", "3.3.90.14", "3.3.90.30",
                                   "3.3.90.36", "3.3.90.39", "3.3.50.43", "4.4.90.51", "4.4.90.52"};
const char* const kSources[] = {"001", "101", "102", "103", "201", "202", "301", "401", "601"};
// Creditors 31 and 32 are registered with wrong check digits.
const int kCreditors[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                          23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
const char* const kKinds[] = {"OR", "ES", "GL"};

template <class Items>
const auto& pick(RandomSource& random, const Items& items) {
    return items[static_cast<std::size_t>(
        random.between(0, static_cast<int>(std::size(items)) - 1))];
}

struct Budget {
    std::vector<ExpenditureAllocation> allocations;
    std::vector<CarryOverAllocation> carryOver;
};

// One allocation in a hundred holds commitments carried over from 2011.
Budget drawBudget(RandomSource& random, int count) {
    Budget budget;
    for (int i = 0; i < count; ++i) {
        const int ficha = 10001 + i;
        const Program& program = pick(random, kPrograms);
        if (i % 100 == 99) {
            const bool processed = random.chance(2);
            budget.carryOver.push_back({ficha, program.entity, processed ? "32110100" : "32110200",
                                        processed ? "S" : "N", "001"});
            continue;
        }
        budget.allocations.push_back({ficha, program.entity, program.fund, program.unit,
                                      program.functional, pick(random, kCategories),
                                      pick(random, kSources),
                                      randomAmount(random, 10000, 3000000).toString()});
    }
    return budget;
}

demo::FormerCoding formerCodingOf(const ExpenditureAllocation& a) {
    // Dots are stripped from the unit, so "02.004.01" becomes "0200401" in the former coding.
    QString unit = a.unit;
    unit.remove(QLatin1Char('.'));
    return {a.functional, a.category, unit, "0", demo::sourceGroup(a.source), a.source};
}

struct Paid {
    QDate date;
    Decimal value;
};

// Invoice numbers as creditors write them: mostly digits, some with a dot or a slash.
QString invoiceOf(int key) {
    const QString number = QString::number(100000 + key);
    // For example key 13 gives "100.013", key 17 gives "100017/A", and any other last digit leaves
    // the plain number.
    switch (key % 10) {
        case 3:
            return number.left(3) + u'.' + number.mid(3);
        case 7:
            return number + QStringLiteral("/A");
        default:
            return number;
    }
}

// Liquidated a few days after the commitment and paid within three weeks, all in the year;
// one in twenty is partly annulled before it is liquidated.
Paid writeCommitmentOfTheYear(demo::CommitmentBook& book, RandomSource& random, int key,
                              const ExpenditureAllocation& a) {
    // Offsets up to 329 keep the commitment on or before November 25. Liquidation then adds at
    // most 10 days and payment at most 20 more, so the payment falls on or before December 25.
    const QDate date = QDate(2012, 1, 1).addDays(random.between(0, 329));
    Decimal value = randomAmount(random, 100, 200000);
    book.commit({.key = key,
                 .ficha = a.ficha,
                 .creditor = pick(random, kCreditors),
                 .date = date,
                 .amount = value,
                 .kind = pick(random, kKinds),
                 .process = QStringLiteral("%1/2012").arg(key),
                 .description = QStringLiteral("Despesa sintética %1").arg(key)});
    if (random.chance(20)) {
        // A tenth of the value, truncated in cents: 1234.57 has 123.45 annulled, leaving 1111.12
        // to be liquidated and paid. Keys 1000000+key stay apart from commitment keys and from
        // returns at 2000000+key.
        const Decimal annulled(value.units() / 10, value.scale());
        book.reduce({.key = 1000000 + key,
                     .commitment = key,
                     .date = date,
                     .amount = annulled,
                     .kind = "AN",
                     .reason = QStringLiteral("Anulação parcial")});
        value -= annulled;
    }
    const QDate liquidated = date.addDays(random.between(0, 10));
    // Each commitment has a single liquidation, number 1, and a single payment of the whole
    // remaining value.
    book.liquidate(key, 1, liquidated, value, invoiceOf(key));
    const QDate paid = liquidated.addDays(random.between(0, 20));
    book.pay(key, 1, paid, value);
    return {paid, value};
}

// Committed late in 2011 under a current allocation's classification, liquidated then when
// the allocation holds processed ones, paid in 2012.
Paid writeCarriedOver(demo::CommitmentBook& book, RandomSource& random, int key,
                      const CarryOverAllocation& holder, const ExpenditureAllocation& former) {
    // Offsets 300 to 360 in 2011 place the commitment between October 28 and December 27 of that
    // year.
    const QDate date = QDate(2011, 1, 1).addDays(random.between(300, 360));
    const Decimal value = randomAmount(random, 100, 100000);
    book.commit({.key = key,
                 .ficha = holder.ficha,
                 .creditor = pick(random, kCreditors),
                 .date = date,
                 .amount = value,
                 .kind = "OR",
                 .process = QStringLiteral("%1/2011").arg(key),
                 .description = QStringLiteral("Restos a pagar sintéticos %1").arg(key),
                 .former = formerCodingOf(former)});
    // A processed holder is liquidated three days later, still in 2011. Otherwise liquidation
    // falls between January 1 and July 19, 2012. The payment falls between July 20 and December
    // 26, so it always comes after the liquidation.
    const QDate liquidated = holder.processed == QLatin1String("S")
                                 ? date.addDays(3)
                                 : QDate(2012, 1, 1).addDays(random.between(0, 200));
    book.liquidate(key, 1, liquidated, value, invoiceOf(key));
    const QDate paid = QDate(2012, 1, 1).addDays(random.between(201, 360));
    book.pay(key, 1, paid, value);
    return {paid, value};
}

// A tenth of the payment comes back 45 days later (within the year), annulling as much of the
// commitment and its liquidation: mostly in a later bimester than the payment.
void returnPart(demo::CommitmentBook& book, int key, const Paid& paid) {
    // The date is capped at December 31, since year commitments can be paid as late as December
    // 25. The amount is a tenth, truncated in cents like the partial annulment, and is tied to
    // liquidation 1 as already paid.
    book.reduce({.key = 2000000 + key,
                 .commitment = key,
                 .date = std::min(paid.date.addDays(45), QDate(2012, 12, 31)),
                 .amount = Decimal(paid.value.units() / 10, paid.value.scale()),
                 .kind = "AN",
                 .reason = QStringLiteral("Devolução de pagamento"),
                 .liquidation = 1,
                 .paid = true});
}

void writeMonthlyDeposits(demo::CommitmentBook& book) {
    const char* const accounts[] = {"0001", "0002", "0003", "0004", "0005", "0006", "0007"};
    // Twelve months times seven accounts gives 84 deposits of 1,000,000.00, each on the first of
    // the month.
    for (int month = 1; month <= 12; ++month)
        for (const char* account : accounts)
            book.deposit(account, QDate(2012, month, 1), Decimal(100000000, 2));
}

}  // namespace

void writeSyntheticExpenditure(fb::Connection& db, RandomSource& random, int allocations,
                               int commitments) {
    const Budget budget = drawBudget(random, allocations);
    demo::writeAllocations(db, budget.allocations);
    demo::writeCarryOverAllocations(db, budget.carryOver);
    demo::CommitmentBook book(db, demo::payersOf(budget.allocations, budget.carryOver));
    writeMonthlyDeposits(book);
    // pick on an empty list would draw from an empty range, so commitments without any current
    // allocation are refused; zero commitments pass.
    if (budget.allocations.empty() && commitments > 0)
        throw Error(QStringLiteral("Commitments need at least one budget allocation"));
    for (int key = 1; key <= commitments; ++key) {
        // The current allocation is drawn even for a carried-over commitment, where it supplies
        // only the former coding.
        const ExpenditureAllocation& a = pick(random, budget.allocations);
        const Paid paid =
            !budget.carryOver.empty() && random.chance(50)
                ? writeCarriedOver(book, random, key, pick(random, budget.carryOver), a)
                : writeCommitmentOfTheYear(book, random, key, a);
        // Keys 25, 50, 75 and so on are returned, which gives 2400 returns out of 60000
        // commitments.
        if (key % 25 == 0)
            returnPart(book, key, paid);
    }
}

}  // namespace albor::synthetic
