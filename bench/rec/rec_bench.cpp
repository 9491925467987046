// The revenue file on a large synthetic municipality, against the floor of the database
// running the same statements alone. Arguments: revenue allocations (expenditure and
// commitments scale with them as in the default municipality).
//
//     build/bench/rec/rec_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <map>

#include "annexes/bimonthly/rec_statements.h"
#include "annexes/standard_catalogue.h"
#include "app/installation.h"
#include "demo/demo_municipality.h"
#include "generation/file_driver.h"
#include "generation/memory_file_list.h"
#include "platform/ui/scripted_message_service.h"
#include "synthetic/synthetic_municipality.h"

namespace albor {
namespace {

struct Municipality {
    QTemporaryDir dir;
    ui::ScriptedMessageService messages{[](const QString&) {}};
    Installation installation{messages};
    fb::Connection& db = installation.Conexao;
};

// One database per size, built on first use and kept for every benchmark of that size.
Municipality& municipality(int revenueAllocations) {
    static std::map<int, std::unique_ptr<Municipality>> cache;
    auto& m = cache[revenueAllocations];
    if (!m) {
        m = std::make_unique<Municipality>();
        const QString path = m->dir.path() + "/VORM2012.FDB";
        synthetic::buildSynthetic(
            path, {revenueAllocations, revenueAllocations * 4, revenueAllocations * 12}, 42);
        fb::ConnectionParams params;
        params.database = path;
        m->db.open(params);
        const QString table = m->dir.path() + "/CODRE_TCE_QZ.XML";
        demo::writeCourtRevenueTable(table);
        m->installation.courtRevenueTable().load(table);
    }
    return *m;
}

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

void GeraREC(benchmark::State& state) {
    Municipality& m = municipality(static_cast<int>(state.range(0)));
    const RunInputs in = consolidatedSecondBimester(m.dir.path() + "/");
    const AnnexCatalogue catalogue = standardCatalogue();
    for (auto _ : state) {
        MemoryFileList list;
        NoProgress progress;
        OutputFiles files(in.folder, list, progress);
        GenerationContext ctx{in, m.installation, files, progress, &QDateTime::currentDateTime};
        generateAnnexFile(*catalogue.find(QStringLiteral("REC")), ctx);
    }
    state.counters["allocations"] = static_cast<double>(state.range(0));
}

// The database alone: the same three statements, every row fetched, nothing written.
void RecStatementsOnly(benchmark::State& state) {
    Municipality& m = municipality(static_cast<int>(state.range(0)));
    const RunInputs in = consolidatedSecondBimester(m.dir.path() + "/");
    const BimesterPeriod period = BimesterPeriod::of(2012, 2);
    const EntityFilter filter(in);
    for (auto _ : state) {
        fb::ResultSet mode = m.db.query(rec_statements::deductionModeQuery());
        const DeductionMode dm =
            rec_statements::modeFromPrefix(mode.next() ? mode.value(0).toString() : "");
        mode.close();
        for (const SqlText& sql : {rec_statements::mainQuery(dm, period, filter),
                                   rec_statements::sourcesQuery(dm, period, filter)}) {
            fb::ResultSet rs = m.db.query(sql.text(), sql.params());
            while (rs.next())
                benchmark::DoNotOptimize(rs.row());
        }
    }
    state.counters["allocations"] = static_cast<double>(state.range(0));
}

BENCHMARK(RecStatementsOnly)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(GeraREC)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace albor

BENCHMARK_MAIN();
