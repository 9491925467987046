// The commitments file on the synthetic municipality, against the floor of the database running
// each of its statements once, every row fetched. Arguments: commitments of the year (the
// budget stays at 5000 allocations). Each size is built once (a minute for the largest) and
// measured over a few runs:
//
//     build/bench/emp/emp_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include "support/annex_bench.h"

#include "annexes/bimonthly/emp_statements.h"

namespace albor {
namespace {

bench::Municipality& municipality(int commitments) {
    return bench::municipality(
        commitments,
        {.revenueAllocations = 100, .expenditureAllocations = 5000, .commitments = commitments});
}

void GeraEMP(benchmark::State& state) {
    bench::Municipality& m = municipality(static_cast<int>(state.range(0)));
    for (auto _ : state)
        bench::generateAnnex(m, QStringLiteral("EMP"));
    state.counters["commitments"] = static_cast<double>(state.range(0));
}

// The database alone: each statement of the file once, every row fetched, nothing written.
void EmpStatementsOnly(benchmark::State& state) {
    bench::Municipality& m = municipality(static_cast<int>(state.range(0)));
    const RunInputs in = bench::consolidatedSecondBimester(m.dir.path() + "/");
    const EmpScope scope{BimesterPeriod::of(2012, 2), in.ANO, EntityFilter(in)};
    namespace s = emp_statements;
    for (auto _ : state) {
        for (const SqlText& sql :
             {s::invoicesByOrder(), s::invoicesByCommitment(), s::paymentsInDateOrder(),
              s::paymentsByCommitment(scope), s::annulmentsByCommitment(scope),
              s::paymentAnnulmentsByCommitment(scope), s::mainQuery(scope),
              s::earlierPayments(scope), s::earlierAnnulments(scope),
              s::earlierPaymentAnnulments(scope)})
            bench::fetchAll(m.db, sql);
    }
    state.counters["commitments"] = static_cast<double>(state.range(0));
}

BENCHMARK(EmpStatementsOnly)
    ->Arg(15000)
    ->Arg(30000)
    ->Arg(60000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(GeraEMP)->Arg(15000)->Arg(30000)->Arg(60000)->Iterations(3)->Unit(
    benchmark::kMillisecond);

}  // namespace
}  // namespace albor

int main(int argc, char** argv) {
    return albor::bench::runBenchmarks(argc, argv);
}
