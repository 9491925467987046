#pragma once

#include <QDateTime>
#include <functional>

#include "generation/output_files.h"
#include "generation/progress.h"
#include "generation/run_inputs.h"

namespace albor {

class Installation;

// What a generator or an import works with: the run's inputs, the installation (the year's
// database and the tables the run loaded), the run's output files and progress, and the
// clock of the headers and the file list.
struct GenerationContext {
    const RunInputs& inputs;
    Installation& installation;
    OutputFiles& files;
    Progress& progress;
    std::function<QDateTime()> clock;
};

}  // namespace albor
