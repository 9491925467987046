/*
 * Keeps one synthetic municipality per size in a function-local static map. Each is built on first
 * request into its own temporary folder and opened through its installation's connection, so every
 * benchmark of that size shares one database. generateAnnex and fetchAll are the timed work: the
 * first runs a catalogue key through the file driver into an in-memory file list, the second
 * drains one statement. runBenchmarks clears the cache after the benchmarks run and before
 * Shutdown.
 */
#include "annex_bench.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "annexes/standard_catalogue.h"
#include "generation/file_driver.h"
#include "generation/memory_file_list.h"

namespace albor::bench {
namespace {

std::map<int, std::unique_ptr<Municipality>>& municipalities() {
    static std::map<int, std::unique_ptr<Municipality>> cache;
    return cache;
}

}  // namespace

Municipality& municipality(int size, const synthetic::SyntheticSize& synthetic,
                           const std::function<void(Municipality&)>& prepare) {
    // operator[] inserts an empty pointer for a new size, so the test below tells first use from
    // reuse; the shape and prepare passed on later calls with the same size are ignored.
    auto& m = municipalities()[size];
    if (!m) {
        m = std::make_unique<Municipality>();
        const QString path = m->dir.path() + "/VORM2012.FDB";
        // The seed is fixed at 42, so a given shape always yields the same rows from run to run.
        synthetic::buildSynthetic(path, synthetic, 42);
        fb::ConnectionParams params;
        params.database = path;
        m->db.open(params);
        if (prepare)
            prepare(*m);
    }
    return *m;
}

void closeMunicipalities() {
    municipalities().clear();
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

void generateAnnex(Municipality& m, const QString& key) {
    // Built on the first call and shared by every later annex.
    static const AnnexCatalogue catalogue = standardCatalogue();
    const RunInputs in = consolidatedSecondBimester(m.dir.path() + "/");
    MemoryFileList list;
    NoProgress progress;
    OutputFiles files(in.folder, list, progress);
    GenerationContext ctx{in, m.installation, files, progress, &QDateTime::currentDateTime};
    generateAnnexFile(*catalogue.find(key), ctx);
}

void fetchAll(fb::Connection& db, const SqlText& sql) {
    fb::ResultSet rs = db.query(sql.text(), sql.params());
    while (rs.next())
        benchmark::DoNotOptimize(rs.row());
}

int runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    closeMunicipalities();
    benchmark::Shutdown();
    return 0;
}

}  // namespace albor::bench
