/*
 * Writes the synthetic year's agreements. Each one gets an agreement row, a contract under a "CV-"
 * code, zero to two additive terms and zero to three renderings of accounts, all dated from one
 * random start day in 2012. It is then tied to one commitment by updating DESPES. The random draws
 * for each agreement happen in a fixed order, so the same RandomSource state always gives the same
 * rows. The commitments must already exist, as fillSynthetic ensures by writing expenditure first.
 */
#include <QDate>

#include "demo/row_insert.h"
#include "synthetic/synthetic_parts.h"

namespace albor::synthetic {
namespace {

const char* const kRecipients[] = {
    "APAE de São João das Palmeiras", "Hospital e Maternidade Santa Luzia",
    "Associação Comunitária do Bairro São José", "Lar dos Idosos Nossa Senhora D'Ajuda"};
const char* const kSources[] = {"001", "102", "202", "301"};

template <class Items>
const char* pick(RandomSource& random, const Items& items) {
    return items[static_cast<std::size_t>(
        random.between(0, static_cast<int>(std::size(items)) - 1))];
}

QDate dayOf2012(RandomSource& random) {
    // 2012 is a leap year, so offsets 0 to 365 cover January 1 through December 31.
    return QDate(2012, 1, 1).addDays(random.between(0, 365));
}

QString numbered(const char* prefix, int number) {
    // For example numbered("CV-", 42) gives "CV-00042/2012", and an empty prefix gives the process
    // number "00042/2012".
    return QString::fromLatin1(prefix) + QStringLiteral("%1/2012").arg(number, 5, 10, QChar(u'0'));
}

}  // namespace

void writeSyntheticAgreements(fb::Connection& db, RandomSource& random, int agreements,
                              int commitments) {
    demo::RowInsert agreement(db, "CADCONV",
                              {"CONVENIO", "EMPRESA", "PROCESSO", "NUMERO", "ESPECIF", "FONCODIGO",
                               "VALOR", "DATA", "DTVENC", "DTPUB", "CONTA", "BALCO"});
    demo::RowInsert contract(db, "CONTRATOS", {"CODIGO", "VIGENI", "VIGENF", "DTASSI", "DTPUBL"});
    demo::RowInsert additive(db, "CONTRATOSADITAMENTO",
                             {"CONTRATO", "TERMO", "DESCRICAO", "VALOR", "DTLAN"});
    demo::RowInsert rendering(db, "CADCONVQUITADO", {"CONVENIO", "DTLAN", "VALOR"});
    fb::Statement link =
        db.prepare(QStringLiteral("UPDATE DESPES SET CONVENIO = ?, CONTRATO = ? WHERE PKEMP = ?"));
    for (int n = 1; n <= agreements; ++n) {
        const QDate starts = dayOf2012(random);
        const Decimal value = randomAmount(random, 5000, 900000);
        const QString code = numbered("CV-", n);
        agreement.row({n, random.between(1, 2), numbered("", n), pick(random, kRecipients),
                       QStringLiteral("Plano de trabalho do convênio %1").arg(n),
                       pick(random, kSources), value, starts, starts.addYears(1), starts.addDays(2),
                       "0004", "1.1.3.4.1.01"});
        contract.row({code, starts, starts.addYears(1), starts, starts.addDays(2)});
        // The count is drawn once, when the loop starts, and a zero writes no additives.
        for (int term = 1, terms = random.between(0, 2); term <= terms; ++term)
            additive.row({code, QStringLiteral("%1º Termo Aditivo").arg(term),
                          QStringLiteral("Aditivo %1 do convênio %2").arg(term).arg(n),
                          randomAmount(random, 0, 50000), starts.addMonths(term)});
        for (int month = 1, months = random.between(0, 3); month <= months; ++month)
            rendering.row({n, starts.addMonths(month), randomAmount(random, 1000, 300000)});
        // Each agreement is reached through one commitment of the year.
        link.execute({n, code, 1 + (n - 1) * commitments / agreements});
    }
}

}  // namespace albor::synthetic
