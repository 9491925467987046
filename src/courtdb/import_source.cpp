/*
 * Helpers the imports share to read their stored statements from the data folder and to find and
 * read the statements' lines.
 */
#include "courtdb/import_source.h"

#include "data/ler_dataset.h"
#include "installation/installation.h"

namespace albor::courtdb {

void loadSource(ImportContext& ctx, ClientDataset& dataset, const QString& fileName,
                const QStringList& fieldsRead) {
    lerDataset(ctx.dm, dataset, ctx.installation.caminho(QStringLiteral("D")) + fileName);
    // Each field is looked up only to fail early; the result is discarded.
    for (const QString& field : fieldsRead)
        dataset.fieldByName(field);  // throws the platform's "Field '...' not found"
}

bool locateLine(ClientDataset& dataset, const QString& field, int line) {
    return dataset.locate(field, Value(line));
}

// An empty text gives 0, while a value such as 5 is returned unchanged.
Value orZero(const Value& value) {
    return value.toString().isEmpty() ? Value(0) : value;
}

}  // namespace albor::courtdb
