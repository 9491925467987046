/*
 * Writes synthetic public works with their contracts, monitoring events and additives into the
 * four ALBOR_ tables. writeSyntheticWorks sets each work's reference month and funds, then calls
 * writeContract one to three times, each time with a month drawn between the work's month and
 * December. writeContract takes its codes from counters in WorksTables, so contract, event and
 * additive codes stay unique across the run. VLRORCAMENTO is the sum of the first and second
 * sources, and the third source is never filled.
 */
#include <QDate>

#include "demo/row_insert.h"
#include "synthetic/synthetic_parts.h"

namespace albor::synthetic {
namespace {

// A description prefix, followed by the work's number.
const char* const kWorks[] = {"Pavimentação asfáltica do Bairro", "Construção de escola no Bairro",
                              "Reforma da unidade de saúde do Bairro",
                              "Drenagem pluvial das ruas do Bairro"};
// Candidates for the first source of funds.
const char* const kSources[] = {"001", "101", "201", "601"};
// Companies with valid CNPJs, one with leading zeros.
const char* const kCompanies[][2] = {{"Pavimentadora São Jorge S.A.", "52789012000140"},
                                     {"Construtora Vale Verde Ltda.", "41678901000114"},
                                     {"Pontes e Estruturas Paulista Ltda.", "04567890000179"}};

// Picks an element uniformly; the second index of kCompanies gives name and CNPJ.
template <class Items>
const auto& pick(RandomSource& random, const Items& items) {
    return items[static_cast<std::size_t>(
        random.between(0, static_cast<int>(std::size(items)) - 1))];
}

// Zero-pads the month for MES: 3 gives "03".
QString twoDigits(int month) {
    return QStringLiteral("%1").arg(month, 2, 10, QChar(u'0'));
}

// Days stop at 28, so every month gives a valid date.
QDate dayOfMonth(RandomSource& random, int month) {
    return QDate(2012, month, random.between(1, 28));
}

struct WorksTables {
    explicit WorksTables(fb::Connection& db)
        : work(db, "ALBOR_OBRA",
               {"CODIGO", "DESCRICAO", "OBJETIVO", "LOCALIZACAO", "CODCIDADE", "FONTE1",
                "VLR_FONTE1", "FONTE2", "VLR_FONTE2", "FONTE3", "VLR_FONTE3", "VLRORCAMENTO",
                "PROJETOEXISTENTE", "OBS", "EMPRESA", "MES", "ANO"}),
          contract(
              db, "ALBOR_CONTOBRA",
              {"CODIGO", "CODOBRA", "SERVICO", "PROCLICIT", "EMPRESA", "CNPJ", "NUMEROCONTRATO",
               "VALORCONTRATO", "EXECUTADOEXERCICIO", "AEXECUTAR", "INICIOCONTRATO", "FIMCONTRATO",
               "ART", "ISS", "CMA", "INSS", "FISCALCONTRATO", "MES", "ANO"}),
          event(
              db, "ALBOR_ACOMPOBRA",
              {"CODIGO", "CODCONTOBRA", "DATAEVENTO", "RESPONSAVEIS", "SITOBRA", "JUSTIFICATIVA"}),
          additive(db, "ALBOR_ADITOBRA",
                   {"CODIGO", "CODCONTOBRA", "NUMEROADITIVO", "DATAADITIVO", "PRAZO",
                    "PRAZOADITADO", "VALOR", "VALORADITADO", "ART", "MOTIVO"}) {}

    demo::RowInsert work, contract, event, additive;
    // The last codes issued. They are incremented before use, so the first contract, event and
    // additive are each code 1.
    int contracts = 0, events = 0, additives = 0;
};

// A contract of the work from its reference month on, with its events and additives later in
// the year.
void writeContract(WorksTables& t, RandomSource& random, int work, int month) {
    const int code = ++t.contracts;
    const auto& company = pick(random, kCompanies);
    const QDate starts = dayOfMonth(random, month);
    const Decimal value = randomAmount(random, 20000, 2000000);
    // PROCLICIT uses the code modulo 1000 padded to three digits, so contract 1234 gets "234/2012"
    // and values repeat every thousand contracts. ISS and INSS stay null, and the contract ends
    // one year after it starts.
    t.contract.row({code, work, QStringLiteral("Execução dos serviços da obra %1").arg(work),
                    QStringLiteral("%1/2012").arg(code % 1000, 3, 10, QChar(u'0')), company[0],
                    company[1], QStringLiteral("C-%1/2012").arg(code), value,
                    randomAmount(random, 0, 20000), randomAmount(random, 0, 20000), starts,
                    starts.addYears(1), QStringLiteral("ART 92212201%1").arg(code), Value(),
                    QStringLiteral("CMA-%1").arg(code % 10000), Value(),
                    "Eng. Ricardo Almeida Souza - CREA 5061234567", twoDigits(month), "2012"});
    // code % 4 events, so contract 5 gets one event and contracts 4, 8, … get none. Each event
    // falls in a month from the contract's month to December.
    for (int e = 0; e < code % 4; ++e)
        t.event.row({++t.events, code, dayOfMonth(random, random.between(month, 12)),
                     "Ricardo Almeida Souza", QString::number(random.between(1, 7)),
                     "Vistoria de acompanhamento"});
    // Odd contract codes get one additive and even codes none; VALORADITADO repeats the contract's
    // value.
    for (int a = 0; a < code % 2; ++a)
        t.additive.row({++t.additives, code,
                        QStringLiteral("%1/2012").arg(a + 1, 2, 10, QChar(u'0')),
                        dayOfMonth(random, random.between(month, 12)), "180 dias", "240 dias",
                        randomAmount(random, 0, 100000), value, "ART 9221220120100451",
                        "Acréscimo de serviços"});
}

}  // namespace

void writeSyntheticWorks(fb::Connection& db, RandomSource& random, int works) {
    WorksTables t(db);
    for (int n = 1; n <= works; ++n) {
        const int month = random.between(1, 12);
        const Decimal first = randomAmount(random, 50000, 2000000);
        const bool second = random.chance(3);
        // Without a second source, other is zero, so the budget total equals the first amount.
        const Decimal other = second ? randomAmount(random, 10000, 500000) : Decimal(0, 2);
        // FONTE2 and its amount are empty or null unless a second source was drawn. The entity is
        // 1 or 2, and neighbourhoods repeat every 40 works.
        t.work.row({n, QStringLiteral("%1 %2").arg(QString::fromUtf8(pick(random, kWorks))).arg(n),
                    "Atender a população", QStringLiteral("Bairro %1").arg(n % 40), "354120",
                    pick(random, kSources), first, second ? "101" : "",
                    second ? Value(other) : Value(), "", Value(), first + other,
                    "Projeto executivo", Value(), random.between(1, 2), twoDigits(month), "2012"});
        // n % 3 + 1 contracts: work 3 gets one, work 4 two, work 5 three.
        for (int c = 0; c <= n % 3; ++c)
            writeContract(t, random, n, random.between(month, 12));
    }
}

}  // namespace albor::synthetic
