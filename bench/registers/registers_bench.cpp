// The automatic classification of 5 000 revenue rows against a reference table of 3 000 court
// codes: every row looked up, posted and written in a transaction of its own. Target: under
// five seconds per run.
//
// With forced writes (the engine's default) every commit waits for the disk, so the run costs
// at least 5 000 synchronous writes; the second variant turns them off to show what the
// program itself costs.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "dbbuild/year_database.h"
#include "platform/dataset/client_dataset.h"
#include "registers/revenue_classifier.h"
#include "registers/revenue_rows.h"

namespace {

using namespace albor;

constexpr int kRevenues = 5000;
constexpr int kReferenceCodes = 3000;

// Distinct revenue codes spread over the first four levels ("3.7.2.1.41.87").
QString revenueCode(int i) {
    return QStringLiteral("%1.%2.%3.%4.%5.%6")
        .arg(1 + i % 9)
        .arg((i / 9) % 10)
        .arg((i / 90) % 10)
        .arg((i / 900) % 10)
        .arg(i % 100, 2, 10, QLatin1Char('0'))
        .arg((i * 7) % 100, 2, 10, QLatin1Char('0'));
}

// Distinct court codes of eight digits, matching the revenues at varying depths.
QString referenceCode(int j) {
    return QStringLiteral("%1%2%3%4%5")
        .arg(1 + j % 9)
        .arg((j / 9) % 10)
        .arg((j / 90) % 5)
        .arg((j / 450) % 7)
        .arg((j * 13) % 100 * 100, 4, 10, QLatin1Char('0'));
}

void fillRevenues(dbbuild::YearDatabase& db) {
    std::vector<std::vector<Value>> revenues;
    std::vector<std::vector<Value>> allocations;
    for (int i = 0; i < kRevenues; ++i) {
        revenues.push_back({revenueCode(i), QStringLiteral("RECEITA %1").arg(i)});
        allocations.push_back({i + 1, revenueCode(i), QStringLiteral("N")});
    }
    db.rows(QStringLiteral("RECTAB"), {QStringLiteral("CODRE"), QStringLiteral("NOMRE")}, revenues);
    db.rows(QStringLiteral("RECDIS"),
            {QStringLiteral("FICHA"), QStringLiteral("CODRE"), QStringLiteral("EXTRA")},
            allocations);
}

void writeReference(const QString& path) {
    ClientDataset reference;
    reference.defineFields({FieldDef(QStringLiteral("CODRE"), FieldType::String, 8)});
    reference.createDataSet();
    for (int j = 0; j < kReferenceCodes; ++j) {
        reference.append();
        reference.field(0).setValue(referenceCode(j));
        reference.post();
    }
    reference.mergeChangeLog();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(QStringLiteral("Cannot write ") + path);
    file.write(reference.saveToBytes());
}

// gfix, from the engine's utilities, switches the database file to asynchronous writes.
bool turnForcedWritesOff(const QString& database) {
    const QStringList arguments{QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                QStringLiteral("-write"), QStringLiteral("async"), database};
    return QProcess::execute(QStringLiteral("gfix"), arguments) == 0;
}

void ClassifyRevenues(benchmark::State& state) {
    QTemporaryDir folder;
    auto db = dbbuild::YearDatabase::fresh(folder);
    fillRevenues(db);
    db.close();
    const bool forcedWrites = state.range(0) == 1;
    if (!forcedWrites && !turnForcedWritesOff(db.path())) {
        state.SkipWithError("gfix could not turn forced writes off");
        return;
    }
    const QString referencePath = folder.filePath(RevenueClassifier::kReferenceFileName);
    writeReference(referencePath);

    fb::Connection conexao;
    conexao.open(db.params());
    for (auto _ : state) {
        state.PauseTiming();
        conexao.execute(QStringLiteral("UPDATE RECTAB SET COD_TCE = NULL"));
        ClientDataset rows;
        prepareRevenueRows(rows, conexao);
        rows.open();
        state.ResumeTiming();

        RevenueClassifier::fromFile(referencePath).classify(rows);
        benchmark::DoNotOptimize(rows.changeCount());
    }
    state.counters["rows"] = kRevenues;
}
BENCHMARK(ClassifyRevenues)
    ->ArgName("forced_writes")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
