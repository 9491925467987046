/*
 * Writes a RevenueBudget into the revenue tables in four passes, in the order writeRevenueBudget
 * calls them: codes, allocations, forecast alterations and entries. A revenue code beginning with
 * 97 marks a deduction. A deduction's allocation carries the code's court code and also gets a
 * RECORC_DEDUCOES row. Its alterations and entries name the allocation's own ficha as the one
 * deducted.
 */
#include "demo/revenue_budget.h"

#include <map>

#include "demo/allocations.h"
#include "demo/literals.h"
#include "demo/row_insert.h"

namespace albor::demo {
namespace {

bool isDeduction(const QString& code) {
    return code.startsWith(QLatin1String("97"));
}

// Searches the codes linearly; an unknown code gives an empty QString.
QString courtCodeOf(const RevenueBudget& budget, const QString& code) {
    for (const RevenueCode& c : budget.codes)
        if (code == QLatin1String(c.code))
            return QString::fromLatin1(c.courtCode);
    return {};
}

void writeCodes(fb::Connection& db, const RevenueBudget& budget) {
    RowInsert insert(db, "RECTAB", {"CODRE", "NOMRE", "COD_TCE"});
    for (const RevenueCode& c : budget.codes)
        insert.row({c.code, c.name, c.courtCode});
}

// Deductions in the 97 scheme: the allocation itself carries the court code, and the register
// names it as both the deduction and the revenue it is kept under.
void writeAllocations(fb::Connection& db, const RevenueBudget& budget) {
    RowInsert allocations(db, "RECDIS",
                          {"FICHA", "CODRE", "EMPRESA", "FUNDO", "FONCODIGO", "VINGRUPO",
                           "VINCODIGO", "EXTRA", "TOTOR", "COD_TCE"});
    RowInsert deductions(
        db, "RECORC_DEDUCOES",
        {"FICHA", "CODRE", "CODRE_REF", "VINGRUPO", "VINCODIGO", "VALOR", "COD_TCE"});
    for (const RevenueAllocation& a : budget.allocations) {
        const QString code = QString::fromLatin1(a.code);
        const QString group = sourceGroup(QString::fromLatin1(a.source));
        const Value courtCode = isDeduction(code) ? Value(courtCodeOf(budget, code)) : Value();
        allocations.row({a.ficha, code, a.entity, optionalKey(a.fund), a.source, group, a.source,
                         "N", amount(a.forecast), courtCode});
        if (isDeduction(code))
            deductions.row({a.ficha, code, code, group, a.source,
                            amount(a.forecast).toDecimal().toDouble(), courtCode});
    }
}

void writeAlterations(fb::Connection& db, const RevenueBudget& budget) {
    // A ficha with no allocation is inserted as false by operator[] below, so its alteration gets
    // a null FICHA_DEDUZ.
    std::map<int, bool> deduction;
    for (const RevenueAllocation& a : budget.allocations)
        deduction[a.ficha] = isDeduction(QString::fromLatin1(a.code));
    RowInsert insert(db, "RECALP", {"FICHA", "FICHA_DEDUZ", "DTLAN", "VALOR"});
    for (const ForecastAlteration& a : budget.alterations)
        insert.row({a.ficha, deduction[a.ficha] ? Value(a.ficha) : Value(), date(a.date),
                    amount(a.amount)});
}

void writeEntries(fb::Connection& db, const RevenueBudget& budget) {
    RowInsert insert(db, "RECEIT", {"FICHA", "FICHADEDUZ", "DTLAN", "VAREC"});
    auto entry = [&](const RevenueAllocation& a, QDate day, const Value& value) {
        const Value deduction = isDeduction(QString::fromLatin1(a.code)) ? Value(a.ficha) : Value();
        insert.row({a.ficha, deduction, day, value});
    };
    for (const RevenueAllocation& a : budget.allocations) {
        // A non-empty monthly amount is entered on the 10th of each month from firstMonth through
        // December. For example, firstMonth 3 gives ten entries, from 10 March to 10 December, and
        // a firstMonth above 12 gives none.
        if (*a.monthly != '\0')
            for (int month = a.firstMonth; month <= 12; ++month)
                entry(a, QDate(budget.year, month, 10), amount(a.monthly));
        // Explicit entries are matched to allocations by ficha, so one allocation can take several
        // entries, and an entry whose ficha has no allocation is never written.
        for (const RevenueEntry& e : budget.entries)
            if (e.ficha == a.ficha)
                entry(a, date(e.date), amount(e.amount));
    }
}

}  // namespace

void writeRevenueBudget(fb::Connection& db, const RevenueBudget& budget) {
    writeCodes(db, budget);
    writeAllocations(db, budget);
    writeAlterations(db, budget);
    writeEntries(db, budget);
}

}  // namespace albor::demo
