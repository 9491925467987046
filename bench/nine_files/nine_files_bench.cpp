// The nine bimonthly files of the large synthetic municipality in one run through the engine,
// in the run's order, for the consolidated delivery of the second bimester of 2012. For each
// file: its time, its floor (its statements, each run once with every row fetched and nothing
// written) and the ratio of the two; for the run: the total and the peak memory (the resident
// high-water mark, reset once the municipality is built); and the time "verificar" takes to
// check the file against its layouts, as a share of its generation. Arguments: sizes, as
// percentages of the large municipality (default 100 and 200: the run is linear when the total
// doubles).
//
//     build/bench/nine_files/nine_files_bench
//     build/bench/nine_files/nine_files_bench 25 50      # a quick look

#include <sys/resource.h>

#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "annexes/standard_catalogue.h"
#include "demo/demo_municipality.h"
#include "file_floors.h"
#include "generation/annex_verification.h"
#include "support/annex_bench.h"

namespace albor::bench {
namespace {

const char* const kNineFiles[] = {"REC", "DES", "DPF", "EMP", "LIC", "SUP", "A21", "OBRAS", "A42"};

// The large municipality at that percentage of its size.
synthetic::SyntheticSize sizeAt(int percent) {
    const auto scaled = [percent](int n) { return n * percent / 100; };
    return {.revenueAllocations = scaled(5000),
            .expenditureAllocations = scaled(20000),
            .commitments = scaled(60000),
            .tenders = scaled(5000),
            .advances = scaled(5000),
            .agreements = scaled(2000),
            .works = scaled(2000)};
}

// The court revenue table the run would load, beside the database.
void loadCourtRevenueTable(Municipality& m) {
    const QString table = m.dir.path() + "/CODRE_TCE_QZ.XML";
    demo::writeCourtRevenueTable(table);
    m.installation.courtRevenueTable().load(table);
}

double secondsOf(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// Lets the peak resident size start again from the present one (Linux).
void resetPeakMemory() {
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
        std::printf("(the peak memory could not be reset: it includes the build)\n");
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double floorSeconds(Municipality& m, const QString& key) {
    const std::vector<SqlText> statements = floorStatements(m.db, key);
    return secondsOf([&] {
        for (const SqlText& sql : statements)
            fetchAll(m.db, sql);
    });
}

int linesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? static_cast<int>(f.readAll().count('\n')) : -1;
}

struct FileRun {
    QString key;
    int lines = 0;
    double seconds = 0;
    double floor = 0;
    double check = 0;
};

struct Run {
    int percent = 0;
    std::vector<FileRun> files;
    double total = 0;
    double floorTotal = 0;
    double peakMb = 0;
};

// The files through the engine, one after the other in the run's order, then each one's floor
// (the better of a run before and one after, both on a warm cache).
Run runAt(int percent) {
    Run run{percent, {}, 0, 0, 0};
    Municipality* m = nullptr;
    const double built =
        secondsOf([&] { m = &municipality(percent, sizeAt(percent), loadCourtRevenueTable); });
    std::printf("\n== %d%% of the large municipality (built in %.1f s)\n", percent, built);
    static const AnnexCatalogue catalogue = standardCatalogue();
    const RunInputs inputs = consolidatedSecondBimester(m->dir.path() + "/");
    for (const AnnexEntry* entry : catalogue.inRunOrder())
        for (const char* key : kNineFiles)
            if (entry->key == QLatin1String(key))
                run.files.push_back({entry->key});
    for (FileRun& f : run.files)
        f.floor = floorSeconds(*m, f.key);
    resetPeakMemory();
    for (FileRun& f : run.files) {
        f.seconds = secondsOf([&] { generateAnnex(*m, f.key); });
        const QString path = m->dir.path() + "/" + catalogue.find(f.key)->fileName(inputs);
        f.lines = linesOf(path);
        f.check = secondsOf([&] { verifyAnnexFile(catalogue, path); });
        run.total += f.seconds;
    }
    run.peakMb = peakMegabytes();
    for (FileRun& f : run.files) {
        f.floor = std::min(f.floor, floorSeconds(*m, f.key));
        run.floorTotal += f.floor;
    }
    closeMunicipalities();
    return run;
}

void print(const Run& run) {
    std::printf("%-6s %9s %10s %10s %7s %7s %8s\n", "file", "lines", "time s", "floor s", "x floor",
                "share", "check %");
    double checks = 0;
    for (const FileRun& f : run.files) {
        std::printf("%-6s %9d %10.3f %10.3f %7.2f %6.1f%% %7.1f%%\n", qPrintable(f.key), f.lines,
                    f.seconds, f.floor, f.floor > 0 ? f.seconds / f.floor : 0.0,
                    100.0 * f.seconds / run.total, 100.0 * f.check / f.seconds);
        checks += f.check;
    }
    std::printf("checking the nine files: %.3f s, %.1f%% of generating them\n", checks,
                100.0 * checks / run.total);
    std::printf("%-6s %9s %10.3f %10.3f %7.2f\n", "total", "", run.total, run.floorTotal,
                run.total / run.floorTotal);
    std::printf("peak memory during the run: %.1f MB\n", run.peakMb);
    std::fflush(stdout);  // each size's table as soon as it is known, also into a file
}

// How each file and the whole run grew from one size to the next.
void printGrowth(const Run& from, const Run& to) {
    std::printf("\n== growth from %d%% to %d%% (size x%.2f)\n", from.percent, to.percent,
                static_cast<double>(to.percent) / from.percent);
    for (std::size_t i = 0; i < from.files.size(); ++i)
        std::printf("%-6s time x%.2f, floor x%.2f\n", qPrintable(from.files[i].key),
                    to.files[i].seconds / from.files[i].seconds,
                    to.files[i].floor / from.files[i].floor);
    std::printf("%-6s time x%.2f, floor x%.2f\n", "total", to.total / from.total,
                to.floorTotal / from.floorTotal);
}

}  // namespace
}  // namespace albor::bench

int main(int argc, char** argv) {
    std::vector<int> percents;
    for (int i = 1; i < argc; ++i)
        percents.push_back(std::atoi(argv[i]));
    if (percents.empty())
        percents = {100, 200};
    std::vector<albor::bench::Run> runs;
    for (int percent : percents) {
        runs.push_back(albor::bench::runAt(percent));
        albor::bench::print(runs.back());
    }
    for (std::size_t i = 1; i < runs.size(); ++i)
        albor::bench::printGrowth(runs[i - 1], runs[i]);
    return 0;
}
