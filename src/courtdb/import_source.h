#pragma once

#include <QString>
#include <QStringList>

#include "generation/import_registry.h"
#include "platform/dataset/client_dataset.h"

namespace albor::courtdb {

// Loads a dataset file of the data folder by the reading rule of the store and makes sure it
// has every field the import reads, so that a missing or older file fails before the court
// database is touched. Throws the platform's file or field error.
void loadSource(ImportContext& ctx, ClientDataset& dataset, const QString& fileName,
                const QStringList& fieldsRead);

// Moves to the statement line whose field holds the number; false when there is none.
bool locateLine(ClientDataset& dataset, const QString& field, int line);

// The value as the source holds it, an empty one giving 0.
Value orZero(const Value& value);

}  // namespace albor::courtdb
