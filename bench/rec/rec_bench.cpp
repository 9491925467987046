// The revenue file on a large synthetic municipality, against the floor of the database
// running the same statements alone. Arguments: revenue allocations (expenditure and
// commitments scale with them as in the default municipality).
//
//     build/bench/rec/rec_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include "support/annex_bench.h"

#include "annexes/bimonthly/rec_statements.h"
#include "demo/demo_municipality.h"

namespace albor {
namespace {

// The court revenue table the run would load, beside the database.
void loadCourtRevenueTable(bench::Municipality& m) {
    const QString table = m.dir.path() + "/CODRE_TCE_QZ.XML";
    demo::writeCourtRevenueTable(table);
    m.installation.courtRevenueTable().load(table);
}

bench::Municipality& municipality(int revenueAllocations) {
    return bench::municipality(revenueAllocations,
                               {.revenueAllocations = revenueAllocations,
                                .expenditureAllocations = revenueAllocations * 4,
                                .commitments = revenueAllocations * 12},
                               loadCourtRevenueTable);
}

void GeraREC(benchmark::State& state) {
    bench::Municipality& m = municipality(static_cast<int>(state.range(0)));
    for (auto _ : state)
        bench::generateAnnex(m, QStringLiteral("REC"));
    state.counters["allocations"] = static_cast<double>(state.range(0));
}

// The database alone: the same three statements, every row fetched, nothing written.
void RecStatementsOnly(benchmark::State& state) {
    bench::Municipality& m = municipality(static_cast<int>(state.range(0)));
    const RunInputs in = bench::consolidatedSecondBimester(m.dir.path() + "/");
    const BimesterPeriod period = BimesterPeriod::of(2012, 2);
    const EntityFilter filter(in);
    for (auto _ : state) {
        fb::ResultSet mode = m.db.query(rec_statements::deductionModeQuery());
        const DeductionMode dm =
            rec_statements::modeFromPrefix(mode.next() ? mode.value(0).toString() : "");
        mode.close();
        for (const SqlText& sql : {rec_statements::mainQuery(dm, period, filter),
                                   rec_statements::sourcesQuery(dm, period, filter)})
            bench::fetchAll(m.db, sql);
    }
    state.counters["allocations"] = static_cast<double>(state.range(0));
}

BENCHMARK(RecStatementsOnly)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(GeraREC)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace albor

BENCHMARK_MAIN();
