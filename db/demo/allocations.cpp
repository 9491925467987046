/*
 * Turns the demo's expenditure and carried-over allocations into DESDIS rows and works out who
 * pays each ficha. budgetRow splits the dotted unit, functional and category codes into kColumns'
 * separate columns, while carryOverRow fills fixed extra-budgetary placeholders instead. payersOf
 * maps each ficha to its entity and account. sourceGroup maps a source of funds to its group and
 * throws for any source missing from its table.
 */
#include "demo/allocations.h"

#include "demo/literals.h"
#include "demo/row_insert.h"
#include "platform/errors/error.h"

namespace albor::demo {
namespace {

// 25 columns; both row builders must return exactly this many values in this order.
const QStringList kColumns = {"FICHA",     "EMPRESA",    "FUNDO",    "PODER",     "ORGAO",
                              "UNIDADE",   "CODLO",      "FUNCAO",   "SUBFUNCAO", "PROGRAMA",
                              "PROJATIV",  "ACAO",       "CFPRO",    "CATEC",     "CATEGORIA",
                              "GRUPO",     "MODALIDADE", "ELEMENTO", "FONINDUSO", "FONGRUPO",
                              "FONCODIGO", "BALCO",      "EXTRA",    "RPROC",     "DOTAC"};

// Expects three unit parts and four functional and category parts. Unit "02.004.01" gives PODER
// "02", ORGAO "004", UNIDADE "01" and CODLO "0200401". ACAO is always "0001", while BALCO and
// RPROC stay null.
std::vector<Value> budgetRow(const ExpenditureAllocation& a) {
    const QStringList unit = a.unit.split(QLatin1Char('.'));
    const QStringList functional = a.functional.split(QLatin1Char('.'));
    const QStringList category = a.category.split(QLatin1Char('.'));
    return {a.ficha,
            a.entity,
            optionalKey(a.fund),
            unit[0],
            unit[1],
            unit[2],
            unit.join(QString()),
            functional[0],
            functional[1],
            functional[2],
            functional[3],
            "0001",
            a.functional,
            a.category,
            category[0],
            category[1],
            category[2],
            category[3],
            "0",
            sourceGroup(a.source),
            a.source,
            {},
            "N",
            {},
            amount(a.appropriation)};
}

// Carried-over fichas use the fixed unit 99.999.99, leave the functional and category columns
// null, and have EXTRA "S" and a zero appropriation.
std::vector<Value> carryOverRow(const CarryOverAllocation& a) {
    return {a.ficha,
            a.entity,
            {},
            "99",
            "999",
            "99",
            "9999999",
            {},
            {},
            {},
            {},
            {},
            {},
            {},
            {},
            {},
            {},
            {},
            "0",
            sourceGroup(a.source),
            a.source,
            a.balanceAccount,
            "S",
            a.processed,
            amount("0.00")};
}

// Checks run in order, so entity 2 or 3 wins over everything else. For entity 1 the source 601
// wins over the fund: fund 1 with source 601 gives "0007".
QString accountOf(const ExpenditureAllocation& a) {
    const QString& source = a.source;
    if (a.entity == 2)
        return QStringLiteral("0005");
    if (a.entity == 3)
        return QStringLiteral("0006");
    if (source == QLatin1String("601"))
        return QStringLiteral("0007");
    if (a.fund == 1)
        return QStringLiteral("0003");
    if (a.fund == 2)
        return QStringLiteral("0004");
    if (source == QLatin1String("102"))
        return QStringLiteral("0002");
    return QStringLiteral("0001");
}

}  // namespace

QString sourceGroup(const QString& source) {
    static const std::map<QString, QString> groups = {{"001", "01"}, {"101", "01"}, {"102", "02"},
                                                      {"103", "05"}, {"201", "01"}, {"202", "05"},
                                                      {"301", "05"}, {"401", "04"}, {"601", "05"}};
    const auto found = groups.find(source);
    if (found == groups.end())
        throw Error(QStringLiteral("No group for the source of funds ") + source);
    return found->second;
}

void writeAllocations(fb::Connection& db, const std::vector<ExpenditureAllocation>& allocations) {
    RowInsert insert(db, "DESDIS", kColumns);
    for (const ExpenditureAllocation& a : allocations)
        insert.row(budgetRow(a));
}

void writeCarryOverAllocations(fb::Connection& db,
                               const std::vector<CarryOverAllocation>& allocations) {
    RowInsert insert(db, "DESDIS", kColumns);
    for (const CarryOverAllocation& a : allocations)
        insert.row(carryOverRow(a));
}

// Later entries overwrite earlier ones, so a carried-over ficha that repeats a budget ficha takes
// the carry-over payer: "0005" for entity 2, "0001" otherwise.
Payers payersOf(const std::vector<ExpenditureAllocation>& allocations,
                const std::vector<CarryOverAllocation>& carryOver) {
    Payers payers;
    for (const ExpenditureAllocation& a : allocations)
        payers[a.ficha] = {a.entity, accountOf(a)};
    for (const CarryOverAllocation& a : carryOver)
        payers[a.ficha] = {a.entity,
                           a.entity == 2 ? QStringLiteral("0005") : QStringLiteral("0001")};
    return payers;
}

}  // namespace albor::demo
