/*
 * Writes a year of synthetic revenue, one budget allocation (ficha) per iteration, cycling through
 * the court's movement revenue codes. Each product code is registered in RECTAB once. Each
 * allocation gets its budget row, a deduction row when its code is a deduction, an occasional
 * alteration, and twelve monthly entries. entityOf and sourceOf choose the entity and source of
 * funds from the court code's prefix. Deductions carry negative amounts throughout, and their own
 * ficha is written as the ficha they deduct.
 */
#include <set>

#include "demo/allocations.h"
#include "demo/court_revenue_table.h"
#include "demo/row_insert.h"
#include "synthetic/synthetic_parts.h"

namespace albor::synthetic {
namespace {

using demo::RowInsert;

// One movement code of the court's table, in the court's undotted form and in the product's dotted
// form.
struct CodeChoice {
    QString courtCode;
    QString productCode;  // "1112.02.00"
};

// Keeps only codes flagged as movement. Characters 0–3, 4–5 and 6–7 of the court code are joined
// with dots, so "11120200" gives "1112.02.00"; anything after the eighth character is dropped.
std::vector<CodeChoice> detailCodes() {
    std::vector<CodeChoice> codes;
    for (const demo::CourtRevenueCode& c : demo::courtRevenueCodes()) {
        if (!c.movement)
            continue;
        const QString court = QString::fromLatin1(c.code);
        codes.push_back({court, court.left(4) + QLatin1Char('.') + court.mid(4, 2) +
                                    QLatin1Char('.') + court.mid(6, 2)});
    }
    return codes;
}

// Court codes beginning "97" are deductions: their forecast is negative and they also get a
// RECORC_DEDUCOES row.
bool isDeduction(const CodeChoice& code) {
    return code.courtCode.startsWith(QLatin1String("97"));
}

int entityOf(const CodeChoice& code) {
    const bool pension = code.courtCode.startsWith(QLatin1String("1210")) ||
                         code.courtCode.startsWith(QLatin1String("7210"));
    return pension ? 3 : 1;
}

// The checks run in order, so "172133..." gives "202" unless it already began "1724". Every result
// has a group in demo::sourceGroup, which would otherwise throw.
QString sourceOf(const CodeChoice& code) {
    if (code.courtCode.startsWith(QLatin1String("1724")))
        return QStringLiteral("102");
    if (code.courtCode.startsWith(QLatin1String("172133")))
        return QStringLiteral("202");
    if (entityOf(code) == 3)
        return QStringLiteral("401");
    return QStringLiteral("001");
}

// Twelve equal entries (the cents left over go to December), each on a random day.
void writeEntries(RowInsert& entries, RandomSource& random, int ficha, const Value& deduction,
                  Decimal forecast) {
    // Integer division truncates toward zero. For 1000.01 (100001 units) the monthly entry is
    // 83.33, and December gets 100001 − 11·8333 = 8338 units, 83.38. A negative forecast splits
    // the same way with both signs negative.
    const Decimal monthly(forecast.units() / 12, forecast.scale());
    for (int month = 1; month <= 12; ++month) {
        const Decimal value =
            month < 12 ? monthly : forecast - Decimal(monthly.units() * 11, monthly.scale());
        // Days stop at 28, so every month of 2012 gives a valid date.
        entries.row({ficha, deduction, QDate(2012, month, random.between(1, 28)), value});
    }
}

}  // namespace

void writeSyntheticRevenue(fb::Connection& db, RandomSource& random, int allocations) {
    const std::vector<CodeChoice> codes = detailCodes();
    RowInsert revenueCodes(db, "RECTAB", {"CODRE", "NOMRE", "COD_TCE"});
    RowInsert budget(db, "RECDIS",
                     {"FICHA", "CODRE", "EMPRESA", "FONCODIGO", "VINGRUPO", "VINCODIGO", "EXTRA",
                      "TOTOR", "COD_TCE"});
    RowInsert deductions(
        db, "RECORC_DEDUCOES",
        {"FICHA", "CODRE", "CODRE_REF", "VINGRUPO", "VINCODIGO", "VALOR", "COD_TCE"});
    RowInsert alterations(db, "RECALP", {"FICHA", "FICHA_DEDUZ", "DTLAN", "VALOR"});
    RowInsert entries(db, "RECEIT", {"FICHA", "FICHADEDUZ", "DTLAN", "VAREC"});
    // Codes repeat once allocations exceed the code count, and this set keeps RECTAB at one row
    // per product code.
    std::set<QString> written;
    for (int i = 0; i < allocations; ++i) {
        const CodeChoice& code = codes[static_cast<std::size_t>(i) % codes.size()];
        if (written.insert(code.productCode).second)
            revenueCodes.row(
                {code.productCode, QStringLiteral("Receita ") + code.courtCode, code.courtCode});
        // Fichas are numbered from 1 in the order of the loop.
        const int ficha = i + 1;
        const bool deduction = isDeduction(code);
        const QString source = sourceOf(code);
        // A deduction's forecast lies between −900000 and −1000; any other forecast lies between
        // 1000 and 5000000.
        const Decimal forecast =
            deduction ? -randomAmount(random, 1000, 900000) : randomAmount(random, 1000, 5000000);
        const Value ownFicha = deduction ? Value(ficha) : Value();
        budget.row({ficha, code.productCode, entityOf(code), source, demo::sourceGroup(source),
                    source, "N", forecast, deduction ? Value(code.courtCode) : Value()});
        if (deduction)
            deductions.row({ficha, code.productCode, code.productCode, demo::sourceGroup(source),
                            source, forecast.toDouble(), code.courtCode});
        // Now and then, as chance(10) decides, an alteration dated the 15th of a month from
        // February to November, with the same sign as the forecast.
        if (random.chance(10)) {
            const Decimal change = randomAmount(random, 100, 50000);
            alterations.row({ficha, ownFicha, QDate(2012, random.between(2, 11), 15),
                             deduction ? -change : change});
        }
        writeEntries(entries, random, ficha, ownFicha, forecast);
    }
}

}  // namespace albor::synthetic
