// The agreements file on the synthetic municipality, against the floor of the database running
// each of its statements once, every row fetched. Arguments: agreements of the year (spread
// over its months, so a bimester holds about a sixth of them), among 20000 commitments. Each
// size is built once and measured over a few runs:
//
//     build/bench/a21/a21_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <map>

#include "annexes/bimonthly/a21_statements.h"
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

Municipality& municipality(int agreements) {
    auto& m = municipalities()[agreements];
    if (!m) {
        m = std::make_unique<Municipality>();
        const QString path = m->dir.path() + "/VORM2012.FDB";
        synthetic::buildSynthetic(path,
                                  {.revenueAllocations = 100,
                                   .expenditureAllocations = 2000,
                                   .commitments = 20000,
                                   .agreements = agreements},
                                  42);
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

void GeraAnexo21(benchmark::State& state) {
    Municipality& m = municipality(static_cast<int>(state.range(0)));
    const RunInputs in = consolidatedSecondBimester(m.dir.path() + "/");
    const AnnexCatalogue catalogue = standardCatalogue();
    for (auto _ : state) {
        MemoryFileList list;
        NoProgress progress;
        OutputFiles files(in.folder, list, progress);
        GenerationContext ctx{in, m.installation, files, progress, &QDateTime::currentDateTime};
        generateAnnexFile(*catalogue.find(QStringLiteral("A21")), ctx);
    }
    state.counters["agreements"] = static_cast<double>(state.range(0));
}

// The database alone: each statement of the file once, every row fetched, nothing written.
void A21StatementsOnly(benchmark::State& state) {
    Municipality& m = municipality(static_cast<int>(state.range(0)));
    const RunInputs in = consolidatedSecondBimester(m.dir.path() + "/");
    const BimesterPeriod period = BimesterPeriod::of(2012, 2);
    namespace s = a21_statements;
    for (auto _ : state) {
        for (const SqlText& sql :
             {s::agreements(period, in), s::transfers(period, in), s::additives(period, in)}) {
            fb::ResultSet rs = m.db.query(sql.text(), sql.params());
            while (rs.next())
                benchmark::DoNotOptimize(rs.row());
        }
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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    albor::municipalities().clear();
    benchmark::Shutdown();
    return 0;
}
