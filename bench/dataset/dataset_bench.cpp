// Loading a large data packet, locating keys through an index, and the peak memory of
// `albor8-cli dataset --json` on a packet as large as the store's (331 000 rows).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <QTemporaryDir>

#include "platform/dataset/client_dataset.h"

extern char** environ;

namespace {

constexpr int kRows = 50000;
constexpr int kStoreRows = 331000;
constexpr int kLocates = 10000;

// A statement shaped like the RREO packets: a key, texts with accents, money, dates.
QByteArray packetOf(int rows) {
    albor::ClientDataset ds;
    std::vector<albor::FieldDef> fields{{QStringLiteral("SEQ"), albor::FieldType::Integer},
                                        {QStringLiteral("CODIGO"), albor::FieldType::String, 12},
                                        {QStringLiteral("NOME"), albor::FieldType::String, 80},
                                        {QStringLiteral("DATA"), albor::FieldType::Date}};
    for (int i = 1; i <= 12; ++i)
        fields.emplace_back(QStringLiteral("VALOR%1").arg(i, 2, 10, QLatin1Char('0')),
                            albor::FieldType::Decimal, 15, 2);
    for (int i = 1; i <= 4; ++i)
        fields.emplace_back(QStringLiteral("TAXA%1").arg(i), albor::FieldType::Float);
    ds.defineFields(fields);
    ds.createDataSet();
    for (int row = 0; row < rows; ++row) {
        ds.append();
        ds.field(0).setValue(static_cast<int>(qint64{row} * 7919 % rows));  // keys out of order
        ds.field(1).setValue(QStringLiteral("%1").arg(row, 12, 10, QLatin1Char('0')));
        ds.field(2).setValue(
            QString::fromUtf8("Receita de contribuição nº %1 & “outras”").arg(row));
        ds.field(3).setValue(QDate(2012, 1, 1).addDays(row % 366));
        for (int v = 0; v < 12; ++v)
            ds.field(4 + v).setValue(albor::Decimal(row * 100 + v, 2));
        for (int t = 0; t < 4; ++t)
            ds.field(16 + t).setValue(row / (t + 3.0));
        ds.post();
    }
    ds.mergeChangeLog();
    return ds.saveToBytes();
}

QByteArray largePacket() {
    static const QByteArray packet = packetOf(kRows);
    return packet;
}

// Runs the command line on the file with its output thrown away; the child's peak resident
// size in megabytes, or a negative number when it did not run to success.
double childPeakMegabytes(const QString& file, bool json) {
    QByteArray program = ALBOR8_CLI, command = "dataset", path = file.toLocal8Bit(),
               jsonOption = "--json";
    std::vector<char*> argv{program.data(), command.data(), path.data()};
    if (json)
        argv.push_back(jsonOption.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (spawned != 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Peak memory, not time, is what this measures: --json streams its rows, the table keeps
// them. The packet is written once; each iteration is one run of the program.
// A program started from here begins with this process's peak resident size as its own, so
// the packet is built in a child process and this benchmark is registered first.
void StorePacketPeakMemory(benchmark::State& state) {
    static QTemporaryDir dir;
    static const QString file = [] {
        const QString path = dir.filePath(QStringLiteral("STORE.XML"));
        const pid_t builder = fork();
        if (builder == 0) {
            QFile out(path);
            _exit(out.open(QIODevice::WriteOnly) && out.write(packetOf(kStoreRows)) > 0 ? 0 : 1);
        }
        int status = 0;
        waitpid(builder, &status, 0);
        return path;
    }();
    const bool json = state.range(0) != 0;
    double peak = 0;
    for (auto _ : state)
        peak = childPeakMegabytes(file, json);
    if (peak < 0)
        state.SkipWithError("albor8-cli dataset failed");
    state.SetLabel(json ? "--json" : "table");
    state.counters["peak_MB"] = peak;
    state.counters["file_MB"] = static_cast<double>(QFile(file).size()) / (1 << 20);
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    state.counters["floor_MB"] = static_cast<double>(self.ru_maxrss) / 1024.0;
}
BENCHMARK(StorePacketPeakMemory)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

void LoadPacket(benchmark::State& state) {
    const QByteArray packet = largePacket();
    for (auto _ : state) {
        albor::ClientDataset ds;
        ds.loadFromBytes(packet);
        benchmark::DoNotOptimize(ds.recordCount());
    }
    state.counters["bytes"] = static_cast<double>(packet.size());
}
BENCHMARK(LoadPacket)->Unit(benchmark::kMillisecond);

// Setting the index sorts the 50 000 records; the locates then search it.
void LocateThroughIndex(benchmark::State& state) {
    albor::ClientDataset ds;
    ds.loadFromBytes(largePacket());
    for (auto _ : state) {
        ds.setIndexFieldNames(QString());
        ds.setIndexFieldNames(QStringLiteral("SEQ"));
        int found = 0;
        for (int k = 0; k < kLocates; ++k)
            found += ds.locate(QStringLiteral("SEQ"), albor::Value((k * 5) % kRows)) ? 1 : 0;
        if (found != kLocates)
            state.SkipWithError("a key was not found");
    }
}
BENCHMARK(LocateThroughIndex)->Unit(benchmark::kMillisecond);
