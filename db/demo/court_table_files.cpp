/*
 * Writes two dataset files from courtRevenueCodes, in the order it gives: the full court revenue
 * table with CODRE, NOMRE and MOV, and a reference list with CODRE alone. Each file is built by
 * defining string fields, creating the dataset, appending and posting one row per code, and saving
 * through saveTo.
 */
#include <QFile>

#include "demo/court_revenue_table.h"
#include "demo/demo_municipality.h"
#include "platform/dataset/client_dataset.h"
#include "platform/errors/error.h"

namespace albor::demo {
namespace {

FieldDef textField(const char* name, int size) {
    FieldDef def;
    def.name = QString::fromLatin1(name);
    def.type = FieldType::String;
    def.size = size;
    return def;
}

void saveTo(ClientDataset& dataset, const QString& path) {
    QFile file(path);
    // The file is truncated on open, so an existing file is replaced. A failed open or a write
    // that returns -1 throws FileError naming the path.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(dataset.saveToBytes()) < 0)
        throw FileError(QStringLiteral("Cannot write the file ") + path);
}

}  // namespace

void writeCourtRevenueTable(const QString& path) {
    ClientDataset table;
    table.defineFields({textField("CODRE", 8), textField("NOMRE", 100), textField("MOV", 1)});
    table.createDataSet();
    for (const CourtRevenueCode& code : courtRevenueCodes()) {
        table.append();
        table.fieldByName(QStringLiteral("CODRE")).setValue(code.code);
        table.fieldByName(QStringLiteral("NOMRE")).setValue(code.name);
        table.fieldByName(QStringLiteral("MOV")).setValue(code.movement ? "1" : "0");
        table.post();
    }
    table.mergeChangeLog();
    saveTo(table, path);
}

void writeClassificationReference(const QString& path) {
    ClientDataset reference;
    // Only the code column is written, with the same size 8 as in the full table.
    reference.defineFields({textField("CODRE", 8)});
    reference.createDataSet();
    for (const CourtRevenueCode& code : courtRevenueCodes()) {
        reference.append();
        reference.fieldByName(QStringLiteral("CODRE")).setValue(code.code);
        reference.post();
    }
    reference.mergeChangeLog();
    saveTo(reference, path);
}

}  // namespace albor::demo
