/*
 * Writes synthetic tenders and cash advances for 2012. writeTender numbers each tender n from 1
 * and writes its register, its citation, three bidders with their bids, and one or two contracts,
 * all through a single Tables bundle of RowInsert writers shared by the whole run. Issue days
 * reach day 330 at most, and within2012 clamps the later derived dates to 31 December.
 * writeSyntheticAdvances writes each advance and its optional return to the expenditure table, on
 * fichas from 10001 on.
 */
#include "demo/row_insert.h"
#include "synthetic/synthetic_parts.h"

#include <QDate>
#include <algorithm>
#include <iterator>

namespace albor::synthetic {
namespace {

using demo::RowInsert;

// Every modality of the court's table, one outside it, and the contract modality they give.
struct Modality {
    // Written to MODLIC and into the printed tender number.
    const char* code;
    // The text CONTRATOS.MODALI receives for contracts of this modality.
    const char* contract;
};

// Chosen by n modulo the 13 entries, so tenders cycle through them in order: n = 1 and n = 14 both
// get "CON7".
const Modality kModalities[] = {
    {"CON4", "CONCORRÊNCIA"},
    {"CON7", "CONCORRÊNCIA"},
    {"TOM3", "TOMADA DE PREÇOS"},
    {"TOM6", "TOMADA DE PREÇOS"},
    {"CCO2", "CONVITE"},
    {"CCO5", "CONVITE"},
    {"LE10", "LEILÃO"},
    {"PP01", "PREGÃO PRESENCIAL"},
    {"PE01", "PREGÃO ELETRÔNICO"},
    {"DIS8", "DISPENSA DE LICITAÇÃO"},
    {"DIS1", "DISPENSA DE LICITAÇÃO"},
    {"INE9", "INEXIGIBILIDADE"},
    {"OUT1", "OUTRA"},
};

// Three consecutive entries form a tender's bidders, wrapping from the last entry back to the
// first.
const int kBidders[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 23, 24, 25, 26, 27, 28, 29, 30};
// Servants of the demo's registers.
const int kServants[] = {20, 21};

// Picks uniformly over the whole array and returns a reference, so writeTender can turn the result
// back into an index by pointer difference.
template <class Items>
const auto& pick(RandomSource& random, const Items& items) {
    return items[static_cast<std::size_t>(
        random.between(0, static_cast<int>(std::size(items)) - 1))];
}

// Offsets from..330 days after 1 January, so the latest date is 26 November 2012.
QDate dayOf2012(RandomSource& random, int from = 0) {
    return QDate(2012, 1, 1).addDays(random.between(from, 330));
}

// Clamps derived dates that would fall into 2013.
QDate within2012(const QDate& date) {
    return std::min(date, QDate(2012, 12, 31));
}

struct Tables {
    explicit Tables(fb::Connection& db)
        : tenders(db, "CADLIC",
                  {"NUMLIC", "EMPRESA", "PROCESSO", "PROCLIC", "RECIBO_TCE_QZ", "DISCR", "MODLIC",
                   "DATAE", "DTPUB", "VALOR"}),
          cited(db, "CADLICITACAO", {"NLICITACAO", "NUMLIC", "LICITACAO"}),
          participants(db, "PROLIC", {"NUMLIC", "CODIF"}),
          bids(db, "CADPRO", {"NUMLIC", "ITEM", "CODIF", "SUBEM", "VATO1"}),
          contracts(db, "CONTRATOS",
                    {"CODIGO", "CODIF", "NUMLIC", "NPROLI", "MODALI", "VALCON", "VIGENI", "VIGENF",
                     "DTASSI", "DTPUBL"}),
          additives(db, "CONTRATOSADITAMENTO",
                    {"CONTRATO", "TERMO", "DESCRICAO", "VALOR", "DTLAN", "DATAENCERRAMENTO"}) {}

    RowInsert tenders, cited, participants, bids, contracts, additives;
};

// The contract starts two days after signing (clamped to the year), runs 365 days and so may end
// in 2013, and is published on its start date. tender is null for a waiver.
void writeContract(Tables& t, RandomSource& random, const QString& code, int creditor,
                   const Value& tender, const QString& process, const char* modality,
                   const QDate& signedOn) {
    const QDate starts = within2012(signedOn.addDays(2));
    t.contracts.row({code, creditor, tender, process, modality, randomAmount(random, 1000, 500000),
                     starts, starts.addDays(365), signedOn, starts});
    // The additive is dated 60 days after signing (clamped) and closes 425 days after the start.
    if (random.chance(3))
        t.additives.row({code, "1º Termo Aditivo", "Acréscimo de quantitativos\r\ndo contrato",
                         randomAmount(random, 100, 50000), within2012(signedOn.addDays(60)),
                         starts.addDays(425)});
}

// Three bidders; each of up to eight items won by one of them, the others losing.
void writeBids(Tables& t, RandomSource& random, int tender, const int bidders[3]) {
    // Every bidder takes part, whether or not it wins an item.
    for (int i = 0; i < 3; ++i)
        t.participants.row({tender, bidders[i]});
    const int items = random.between(1, 8);
    for (int item = 1; item <= items; ++item) {
        // One winner per item gets SUBEM 1; the other two bidders get 0 for that item.
        const int winner = random.between(0, 2);
        for (int i = 0; i < 3; ++i)
            t.bids.row(
                {tender, item, bidders[i], i == winner ? 1 : 0, randomAmount(random, 100, 20000)});
    }
}

void writeTender(Tables& t, RandomSource& random, int n) {
    const Modality& modality = kModalities[static_cast<std::size_t>(n) % std::size(kModalities)];
    const QDate issued = dayOf2012(random);
    const QString process = QStringLiteral("L%1/2012").arg(n);
    const QString printed = QStringLiteral("%1 %2/2012").arg(QLatin1String(modality.code)).arg(n);
    // The entity is drawn from 1..3. The receipt is 12000000000 + n, which needs 64-bit
    // arithmetic. Publication falls two days after issue.
    t.tenders.row({n, random.between(1, 3), process, printed, QString::number(12000000000 + n),
                   QStringLiteral("Licitação sintética %1\r\npara aquisição de bens").arg(n),
                   modality.code, issued, issued.addDays(2), randomAmount(random, 1000, 900000)});
    t.cited.row({n, n, printed});
    int bidders[3];
    // From index 17 (bidder 30) the three bidders are 30, 10 and 11.
    const auto first = static_cast<std::size_t>(&pick(random, kBidders) - kBidders);
    for (std::size_t i = 0; i < 3; ++i)
        bidders[i] = kBidders[(first + i) % std::size(kBidders)];
    writeBids(t, random, n, bidders);
    // Contract k goes to bidders[k − 1], whoever won the items. It is signed 5 to 40 days after
    // issue, clamped to the year.
    const int contracts = random.between(1, 2);
    for (int k = 1; k <= contracts; ++k)
        writeContract(t, random, QStringLiteral("C%1-%2").arg(n).arg(k), bidders[k - 1], n, process,
                      modality.contract, within2012(issued.addDays(random.between(5, 40))));
}

}  // namespace

void writeSyntheticTenders(fb::Connection& db, RandomSource& random, int tenders) {
    Tables t(db);
    for (int n = 1; n <= tenders; ++n) {
        writeTender(t, random, n);
        // Tenders 10, 20, … also give a waiver contract "D10", "D20", … with no tender and a
        // bidder picked at random.
        if (n % 10 == 0)
            writeContract(t, random, QStringLiteral("D%1").arg(n), pick(random, kBidders), Value(),
                          QStringLiteral("D%1/2012").arg(n), "DISPENSA DE LICITAÇÃO",
                          dayOf2012(random));
    }
}

void writeSyntheticAdvances(fb::Connection& db, RandomSource& random, int advances,
                            int allocations) {
    RowInsert entries(
        db, "DESPES",
        {"PKEMP", "PKEMPA", "NEMPG", "FICHA", "CODIF", "DATAE", "VADEM", "TPEM", "PROC", "PRODU"});
    RowInsert renderings(db, "DESPESAD", {"PKEMP", "DTPRESTACAO"});
    for (int i = 1; i <= advances; ++i) {
        // Keys are even and two apart, so a return's key + 1 never collides with the next advance.
        const int key = 3000000 + 2 * i;
        // Allocations 100, 200, ... hold carried-over commitments: never an advance.
        int index = random.between(0, allocations - 1);
        // An index of 99, 199, … is moved down one, so ficha 10100, 10200, … is never drawn.
        if (index % 100 == 99)
            --index;
        const int ficha = 10001 + index;
        const QDate granted = dayOf2012(random);
        const Decimal value = randomAmount(random, 100, 5000);
        entries.row({key, Value(), key, ficha, pick(random, kServants), granted, value, "AD",
                     QStringLiteral("ADT-%1/2012").arg(i),
                     QStringLiteral("Adiantamento sintético %1\r\npara despesas miúdas").arg(i)});
        // chance(3) skips the return, leaving one advance in three without one.
        if (random.chance(3))
            continue;
        const QDate returned = within2012(granted.addDays(30));
        // The return points to its advance through PKEMPA and carries minus a tenth of its value,
        // truncated: 1234.56 (123456 units) returns −123.45.
        entries.row({key + 1, key, key, ficha, pick(random, kServants), returned,
                     Decimal(-value.units() / 10, value.scale()), "DA",
                     QStringLiteral("ADT-%1/2012").arg(i), QStringLiteral("Devolução de saldo")});
        renderings.row({key + 1, within2012(returned.addDays(3))});
    }
}

}  // namespace albor::synthetic
