// The tenders file LIC and the cash advances file SUP on the synthetic municipality, against
// the floor of the database running each of their statements once, every row fetched.
// Arguments: tenders and cash advances of the year (each size holds as many of both, on a
// budget of 2000 allocations and 1000 commitments). Each size is built once and measured over
// a few runs:
//
//     build/bench/lic_sup/lic_sup_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <map>

#include "annexes/bimonthly/lic_statements.h"
#include "annexes/bimonthly/sup_statements.h"
#include "annexes/standard_catalogue.h"
#include "app/installation.h"
#include "generation/file_driver.h"
#include "generation/memory_file_list.h"
#include "platform/ui/scripted_message_service.h"
#include "synthetic/synthetic_municipality.h"

namespace albor {

struct Municipality {
    QTemporaryDir dir;
    ui::ScriptedMessageService messages{[](const QString&) {}};
    Installation installation{messages};
    fb::Connection& db = installation.Conexao;
};

// One database per size, built on first use and kept for every benchmark of that size; closed
// before the program ends, while the database library is still there.
std::map<int, std::unique_ptr<Municipality>>& municipalities() {
    static std::map<int, std::unique_ptr<Municipality>> cache;
    return cache;
}

Municipality& municipality(int size) {
    auto& m = municipalities()[size];
    if (!m) {
        m = std::make_unique<Municipality>();
        const QString path = m->dir.path() + "/VORM2012.FDB";
        synthetic::buildSynthetic(path, {100, 2000, 1000, size, size}, 42);
        fb::ConnectionParams params;
        params.database = path;
        m->db.open(params);
    }
    return *m;
}

namespace {

RunInputs consolidatedSecondBimester(const QString& folder) {
    RunInputs in;
    in.ANO = "2012";
    in.bim = "02";
    in.tipo = "O";
    in.empresa = "0";
    in.codorgao = "3101";
    in.nomeorgao = "PREFEITURA";
    in.folder = folder;
    return in;
}

void generate(benchmark::State& state, const char* key) {
    Municipality& m = municipality(static_cast<int>(state.range(0)));
    const RunInputs in = consolidatedSecondBimester(m.dir.path() + "/");
    const AnnexCatalogue catalogue = standardCatalogue();
    for (auto _ : state) {
        MemoryFileList list;
        NoProgress progress;
        OutputFiles files(in.folder, list, progress);
        GenerationContext ctx{in, m.installation, files, progress, &QDateTime::currentDateTime};
        generateAnnexFile(*catalogue.find(QString::fromLatin1(key)), ctx);
    }
    state.counters["size"] = static_cast<double>(state.range(0));
}

// The database alone: each statement once, every row fetched, nothing written.
void runStatements(benchmark::State& state, Municipality& m, const std::vector<SqlText>& all) {
    for (auto _ : state) {
        for (const SqlText& sql : all) {
            fb::ResultSet rs = m.db.query(sql.text(), sql.params());
            while (rs.next())
                benchmark::DoNotOptimize(rs.row());
        }
    }
    state.counters["size"] = static_cast<double>(state.range(0));
}

void LicStatementsOnly(benchmark::State& state) {
    Municipality& m = municipality(static_cast<int>(state.range(0)));
    const RunInputs in = consolidatedSecondBimester(m.dir.path() + "/");
    const LicScope scope = licScopeOf(in, BimesterPeriod::of(2012, 2));
    namespace s = lic_statements;
    runStatements(
        state, m,
        {s::tenders(scope), s::participants(scope), s::wonItems(scope), s::tenderContracts(scope),
         s::additives(scope), s::contractsWithoutTender(scope)});
}

void SupStatementsOnly(benchmark::State& state) {
    Municipality& m = municipality(static_cast<int>(state.range(0)));
    const RunInputs in = consolidatedSecondBimester(m.dir.path() + "/");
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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    albor::municipalities().clear();
    benchmark::Shutdown();
    return 0;
}
