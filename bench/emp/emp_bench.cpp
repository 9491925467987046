// The commitments file on the synthetic municipality, against the floor of the database running
// each of its statements once, every row fetched. Arguments: commitments of the year (the
// budget stays at 5000 allocations). Each size is built once (a minute for the largest) and
// measured over a few runs:
//
//     build/bench/emp/emp_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <map>

#include "annexes/bimonthly/emp_statements.h"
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

Municipality& municipality(int commitments) {
    auto& m = municipalities()[commitments];
    if (!m) {
        m = std::make_unique<Municipality>();
        const QString path = m->dir.path() + "/VORM2012.FDB";
        synthetic::buildSynthetic(path, {100, 5000, commitments}, 42);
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

void GeraEMP(benchmark::State& state) {
    Municipality& m = municipality(static_cast<int>(state.range(0)));
    const RunInputs in = consolidatedSecondBimester(m.dir.path() + "/");
    const AnnexCatalogue catalogue = standardCatalogue();
    for (auto _ : state) {
        MemoryFileList list;
        NoProgress progress;
        OutputFiles files(in.folder, list, progress);
        GenerationContext ctx{in, m.installation, files, progress, &QDateTime::currentDateTime};
        generateAnnexFile(*catalogue.find(QStringLiteral("EMP")), ctx);
    }
    state.counters["commitments"] = static_cast<double>(state.range(0));
}

// The database alone: each statement of the file once, every row fetched, nothing written.
void EmpStatementsOnly(benchmark::State& state) {
    Municipality& m = municipality(static_cast<int>(state.range(0)));
    const RunInputs in = consolidatedSecondBimester(m.dir.path() + "/");
    const EmpScope scope{BimesterPeriod::of(2012, 2), in.ANO, EntityFilter(in)};
    namespace s = emp_statements;
    for (auto _ : state) {
        for (const SqlText& sql :
             {s::invoicesByOrder(), s::invoicesByCommitment(), s::paymentsInDateOrder(),
              s::paymentsByCommitment(scope), s::annulmentsByCommitment(scope),
              s::paymentAnnulmentsByCommitment(scope), s::mainQuery(scope),
              s::earlierPayments(scope), s::earlierAnnulments(scope),
              s::earlierPaymentAnnulments(scope)}) {
            fb::ResultSet rs = m.db.query(sql.text(), sql.params());
            while (rs.next())
                benchmark::DoNotOptimize(rs.row());
        }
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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    albor::municipalities().clear();
    benchmark::Shutdown();
    return 0;
}
