#include <benchmark/benchmark.h>

#include "platform/dataset/client_dataset.h"

namespace {

constexpr int kRows = 50000;
constexpr int kLocates = 10000;

// A statement shaped like the RREO packets: a key, texts with accents, money, dates.
QByteArray largePacket() {
    static const QByteArray packet = [] {
        albor::ClientDataset ds;
        std::vector<albor::FieldDef> fields{
            {QStringLiteral("SEQ"), albor::FieldType::Integer},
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
        for (int row = 0; row < kRows; ++row) {
            ds.append();
            ds.field(0).setValue((row * 7919) % kRows);  // keys out of order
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
    }();
    return packet;
}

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

}  // namespace
