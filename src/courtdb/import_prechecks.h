#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "courtdb/orva_path.h"
#include "generation/generator_choices.h"
#include "generation/import_registry.h"
#include "generation/run_inputs.h"

namespace albor {
namespace ui {
class MessageService;
}

namespace courtdb {

struct PrecheckServices {
    Installation& installation;
    TDM& dm;
    ui::MessageService& messages;
    ImportCatalogue imports;
    // The settings file the court database path is read from.
    std::function<QString()> settingsFile = &runSettingsFile;
};

// The checks a run makes before anything is generated when an import is ticked: the user's
// confirmation that the statements were generated, the court database path (kept in the run's
// inputs), and each ticked import's own check of its stored statement, in annex order. A
// refusal shows its message; false ends the run.
bool checkBeforeImports(const PrecheckServices& services, const GeneratorChoices& choices,
                        RunInputs& inputs);

// The checks as the run's hook.
std::function<bool(const GeneratorChoices&, RunInputs&)> importPrechecks(PrecheckServices s);

}  // namespace courtdb
}  // namespace albor
