// The agreements file on the synthetic municipality, against the floor of the database running
// each of its statements once, every row fetched. Arguments: agreements of the year (spread
// over its months, so a bimester holds about a sixth of them), among 20000 commitments. Each
// size is built once and measured over a few runs:
//
//     build/bench/a21/a21_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include "support/annex_bench.h"

#include "annexes/bimonthly/a21_statements.h"

namespace albor {
namespace {

bench::Municipality& municipality(int agreements) {
    return bench::municipality(agreements, {.revenueAllocations = 100,
                                            .expenditureAllocations = 2000,
                                            .commitments = 20000,
                                            .agreements = agreements});
}

void GeraAnexo21(benchmark::State& state) {
    bench::Municipality& m = municipality(static_cast<int>(state.range(0)));
    for (auto _ : state)
        bench::generateAnnex(m, QStringLiteral("A21"));
    state.counters["agreements"] = static_cast<double>(state.range(0));
}

// The database alone: each statement of the file once, every row fetched, nothing written.
void A21StatementsOnly(benchmark::State& state) {
    bench::Municipality& m = municipality(static_cast<int>(state.range(0)));
    const RunInputs in = bench::consolidatedSecondBimester(m.dir.path() + "/");
    const BimesterPeriod period = BimesterPeriod::of(2012, 2);
    namespace s = a21_statements;
    for (auto _ : state) {
        for (const SqlText& sql :
             {s::agreements(period, in), s::transfers(period, in), s::additives(period, in)})
            bench::fetchAll(m.db, sql);
    }
    state.counters["agreements"] = static_cast<double>(state.range(0));
}

BENCHMARK(A21StatementsOnly)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(GeraAnexo21)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace albor

int main(int argc, char** argv) {
    return albor::bench::runBenchmarks(argc, argv);
}
