// The tenders file LIC and the cash advances file SUP on the synthetic municipality, against
// the floor of the database running each of their statements once, every row fetched.
// Arguments: tenders and cash advances of the year (each size holds as many of both, on a
// budget of 2000 allocations and 1000 commitments). Each size is built once and measured over
// a few runs:
//
//     build/bench/lic_sup/lic_sup_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include "support/annex_bench.h"

#include "annexes/bimonthly/lic_statements.h"
#include "annexes/bimonthly/sup_statements.h"

namespace albor {
namespace {

bench::Municipality& municipality(int size) {
    return bench::municipality(size, {.revenueAllocations = 100,
                                      .expenditureAllocations = 2000,
                                      .commitments = 1000,
                                      .tenders = size,
                                      .advances = size});
}

void generate(benchmark::State& state, const char* key) {
    bench::Municipality& m = municipality(static_cast<int>(state.range(0)));
    for (auto _ : state)
        bench::generateAnnex(m, QString::fromLatin1(key));
    state.counters["size"] = static_cast<double>(state.range(0));
}

// The database alone: each statement once, every row fetched, nothing written.
void runStatements(benchmark::State& state, bench::Municipality& m,
                   const std::vector<SqlText>& all) {
    for (auto _ : state) {
        for (const SqlText& sql : all)
            bench::fetchAll(m.db, sql);
    }
    state.counters["size"] = static_cast<double>(state.range(0));
}

void LicStatementsOnly(benchmark::State& state) {
    bench::Municipality& m = municipality(static_cast<int>(state.range(0)));
    const RunInputs in = bench::consolidatedSecondBimester(m.dir.path() + "/");
    const LicScope scope = licScopeOf(in, BimesterPeriod::of(2012, 2));
    namespace s = lic_statements;
    runStatements(
        state, m,
        {s::tenders(scope), s::participants(scope), s::wonItems(scope), s::tenderContracts(scope),
         s::additives(scope), s::contractsWithoutTender(scope)});
}

void SupStatementsOnly(benchmark::State& state) {
    bench::Municipality& m = municipality(static_cast<int>(state.range(0)));
    const RunInputs in = bench::consolidatedSecondBimester(m.dir.path() + "/");
    const SupScope scope{BimesterPeriod::of(2012, 2), in.ANO, EntityFilter(in)};
    runStatements(state, m,
                  {sup_statements::advancesByProcess(), sup_statements::renderings(),
                   sup_statements::returns(scope), sup_statements::advances(scope)});
}

void GeraLIC(benchmark::State& state) {
    generate(state, "LIC");
}

void GeraSUP(benchmark::State& state) {
    generate(state, "SUP");
}

BENCHMARK(LicStatementsOnly)->Arg(5000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(GeraLIC)->Arg(5000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(SupStatementsOnly)->Arg(5000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(GeraSUP)->Arg(5000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace albor

int main(int argc, char** argv) {
    return albor::bench::runBenchmarks(argc, argv);
}
