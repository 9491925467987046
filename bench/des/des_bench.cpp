// The expenditure file DES and the function file DPF on a large synthetic municipality:
//   - GeraDES, GeraDPF: the files as the run writes them;
//   - DesStatementsOnly, DpfStatementsOnly: the floor, the database running each of the
//     file's statements once, every row fetched, nothing written;
//   - DesPerRow, DpfPerRow: the figures and carried-over statements run once per row of the
//     main query, timed over a sample of rows and extrapolated to all of them.
// Arguments: expenditure allocations (commitments are three per allocation).
//
//     build/bench/des/des_bench                 # 5 000 allocations, 20 rows sampled
//     build/bench/des/des_bench --full --sample=300 --benchmark_counters_tabular=true
//                                               # 5 000, 10 000 and 20 000, 300 rows sampled

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include "support/annex_bench.h"

#include "annexes/bimonthly/des_statements.h"
#include "annexes/bimonthly/dpf_statements.h"
#include "platform/dataset/client_dataset.h"

namespace albor {
namespace {

// Main rows perRow times per iteration, set from --sample=N before registration. With 0, or text
// atoi reads as 0, no row is sampled and only the main query's time counts; a negative value
// becomes a huge size_t in perRow, so every row is sampled.
int sampledRows = 20;

// Revenue stays at 500 allocations and commitments are three per allocation, so the argument 5000
// gives 15000 commitments.
bench::Municipality& municipality(int allocations) {
    return bench::municipality(allocations, {.revenueAllocations = 500,
                                             .expenditureAllocations = allocations,
                                             .commitments = allocations * 3});
}

void generate(benchmark::State& state, const char* key) {
    bench::Municipality& m = municipality(static_cast<int>(state.range(0)));
    for (auto _ : state)
        bench::generateAnnex(m, QString::fromLatin1(key));
    state.counters["allocations"] = static_cast<double>(state.range(0));
}

// The statements are built once by the caller; each iteration fetches every row of each one in
// turn.
void statementsOnly(benchmark::State& state, const std::vector<SqlText>& statements) {
    bench::Municipality& m = municipality(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (const SqlText& sql : statements)
            bench::fetchAll(m.db, sql);
    state.counters["allocations"] = static_cast<double>(state.range(0));
}

// Built before main from inputs with an empty directory. The statements here take only this filter
// and the period, so one pair serves every size.
const EntityFilter kConsolidated(bench::consolidatedSecondBimester({}));
const BimesterPeriod kPeriod = BimesterPeriod::of(2012, 2);

// The statements list matches des() in file_floors.cpp, so this floor agrees with the nine-files
// run.
void DesStatementsOnly(benchmark::State& state) {
    statementsOnly(
        state,
        {des_statements::mainQuery(kConsolidated), des_statements::programQuery(kConsolidated),
         des_statements::projectQuery(kConsolidated), des_statements::unitQuery(kConsolidated),
         des_statements::figuresByClassification(kPeriod, kConsolidated),
         des_statements::liquidatedBeforeTheYear(kConsolidated),
         des_statements::carriedOverCommitments(kConsolidated)});
}

void DpfStatementsOnly(benchmark::State& state) {
    statementsOnly(state, {dpf_statements::mainQuery(kConsolidated),
                           dpf_statements::figuresByClassification(kPeriod, kConsolidated),
                           dpf_statements::liquidatedBeforeTheYear(kConsolidated),
                           dpf_statements::carriedOverCommitments(kConsolidated)});
}

// The per-row statements of a main row, each prepared once by its dataset.
using PerRow = std::function<std::vector<SqlText>(const std::vector<Value>& mainRow)>;

// Times the per-row statements over the first rows of the main query and extrapolates to all
// of them; the main query's own time is added.
void perRow(benchmark::State& state, const SqlText& main, const PerRow& statementsOf) {
    bench::Municipality& m = municipality(static_cast<int>(state.range(0)));
    // datasets[s] is picked by the statement's position, so statementsOf must return at most two
    // statements: figures first, then the carried-over one.
    ClientDataset figures(QStringLiteral("cdsAux"));
    ClientDataset carried(QStringLiteral("cdsAux"));
    ClientDataset* datasets[] = {&figures, &carried};
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::vector<Value>> mainRows;
        // The whole main query is read into memory first; its time up to mainDone is counted in
        // full, not sampled.
        fb::ResultSet rs = m.db.query(main.text(), main.params());
        while (rs.next())
            mainRows.push_back(rs.row());
        const auto mainDone = std::chrono::steady_clock::now();
        const std::size_t sample = std::min(mainRows.size(), std::size_t(sampledRows));
        for (std::size_t i = 0; i < sample; ++i) {
            const std::vector<SqlText> statements = statementsOf(mainRows[i]);
            for (std::size_t s = 0; s < statements.size(); ++s) {
                // Each dataset is closed and given its provider, command and parameters again, so
                // every open prepares and runs the statement for this row.
                datasets[s]->close();
                datasets[s]->setProvider(m.installation.yearProvider());
                datasets[s]->setCommandText(statements[s].text());
                datasets[s]->setParams(statements[s].params());
                datasets[s]->open();
            }
        }
        const auto end = std::chrono::steady_clock::now();
        // Example: 15000 main rows with 20 sampled taking 0.4 s gives 0.02 s a row, so 300 s is
        // added to the main query's time.
        const double perRowSeconds =
            sample ? std::chrono::duration<double>(end - mainDone).count() / double(sample) : 0;
        rows = mainRows.size();
        // Manual time needs UseManualTime, which registerAll sets together with a single iteration
        // for both per-row benchmarks.
        state.SetIterationTime(std::chrono::duration<double>(mainDone - start).count() +
                               perRowSeconds * double(rows));
    }
    state.counters["allocations"] = static_cast<double>(state.range(0));
    state.counters["main_rows"] = static_cast<double>(rows);
    // Reports how many rows were actually timed, which is fewer than sampledRows when the main
    // query returns fewer rows.
    state.counters["sampled"] = static_cast<double>(std::min(rows, std::size_t(sampledRows)));
}

void DesPerRow(benchmark::State& state) {
    perRow(state, des_statements::mainQuery(kConsolidated), [](const std::vector<Value>& r) {
        // The classification is the main row's first seven columns in order, so it depends on the
        // column order of des_statements::mainQuery.
        const DesClassification row{r[0], r[1], r[2], r[3], r[4], r[5], r[6]};
        return std::vector<SqlText>{des_statements::per_row::figures(kPeriod, kConsolidated, row),
                                    des_statements::per_row::carriedOver(kConsolidated, row)};
    });
}

void DpfPerRow(benchmark::State& state) {
    perRow(state, dpf_statements::mainQuery(kConsolidated), [](const std::vector<Value>& r) {
        // The DPF classification takes only the main row's first three columns.
        const DpfClassification row{r[0], r[1], r[2]};
        return std::vector<SqlText>{dpf_statements::per_row::figures(kPeriod, kConsolidated, row),
                                    dpf_statements::per_row::carriedOver(kConsolidated, row)};
    });
}

// Registration happens at run time rather than through BENCHMARK macros, so the sizes chosen by
// --full are known before Initialize.
void registerAll(const std::vector<int>& sizes) {
    const auto each = [&sizes](benchmark::internal::Benchmark* b) {
        for (int n : sizes)
            b->Arg(n);
        b->Unit(benchmark::kMillisecond);
    };
    each(benchmark::RegisterBenchmark("DesStatementsOnly", DesStatementsOnly));
    each(benchmark::RegisterBenchmark("GeraDES", [](benchmark::State& s) { generate(s, "DES"); }));
    each(benchmark::RegisterBenchmark("DesPerRow", DesPerRow)->UseManualTime()->Iterations(1));
    each(benchmark::RegisterBenchmark("DpfStatementsOnly", DpfStatementsOnly));
    each(benchmark::RegisterBenchmark("GeraDPF", [](benchmark::State& s) { generate(s, "DPF"); }));
    each(benchmark::RegisterBenchmark("DpfPerRow", DpfPerRow)->UseManualTime()->Iterations(1));
}

}  // namespace
}  // namespace albor

// --full and --sample= are taken out here and never reach the library; everything else, argv[0]
// included, is passed on unchanged.
int main(int argc, char** argv) {
    bool full = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--full") == 0)
            full = true;
        else if (std::strncmp(argv[i], "--sample=", 9) == 0)
            albor::sampledRows = std::atoi(argv[i] + 9);
        else
            args.push_back(argv[i]);
    }
    // Without --full only 5000 allocations are measured; with it, 5000, 10000 and 20000.
    albor::registerAll(full ? std::vector<int>{5000, 10000, 20000} : std::vector<int>{5000});
    int count = static_cast<int>(args.size());
    // Initialize may remove the flags it recognises, updating count in place.
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
