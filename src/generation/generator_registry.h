#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "generation/output_files.h"
#include "generation/progress.h"
#include "generation/run_inputs.h"

namespace albor {
namespace fb {
class Connection;
}
class CourtRevenueTable;
class Provider;

// What a generator works with: the run's inputs, the year's database (and a dataset
// provider over it), the run's output files and progress, the court revenue table the run
// loaded, and the clock of the headers.
struct GenerationContext {
    const RunInputs& inputs;
    fb::Connection& db;
    std::shared_ptr<Provider> provider;
    OutputFiles& files;
    Progress& progress;
    const CourtRevenueTable& courtRevenues;
    std::function<QDateTime()> clock;
};

struct GeneratorEntry {
    QString key;      // "REC", "DES", ..., "29" to "37"
    QString caption;  // the check box's caption
    std::function<void(GenerationContext&)> run;
};

struct ImportEntry {
    QString key;  // "03", "05", ..., "26"
    std::function<void(GenerationContext&)> run;
};

// Files in the order every run generates them: annual files from 37 down to 29, then
// the bimonthly ones.
const QStringList& generationOrder();
// Imports in the order every run calls them.
const QStringList& importOrder();

}  // namespace albor
