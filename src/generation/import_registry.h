#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "generation/generation_context.h"

namespace albor {

struct ImportEntry {
    QString key;  // "03", "05", ..., "26"
    std::function<void(GenerationContext&)> run;
};

// Imports in the order every run calls them.
const QStringList& importOrder();

// Annex 16 is semestral: it counts and runs only with the 3rd and 6th bimesters.
bool importRuns(const QString& key, int bimestre);

}  // namespace albor
