#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "generation/import_outcome.h"
#include "generation/run_inputs.h"

namespace albor {
namespace ui {
class MessageService;
class WaitWindow;
}  // namespace ui
class ClientDataset;
class Installation;
class TDM;

// What an import works with. Its questions and its wait window reach the window's thread
// even when the import itself runs on a thread of its own.
struct ImportContext {
    const RunInputs& inputs;  // ANO, bim and the court database path
    Installation& installation;
    TDM& dm;
    ui::MessageService& messages;
    ui::WaitWindow& waitWindow;
};

// What an import's own check before a run reads: the stored copies of the dataset files.
class PrecheckSources {
  public:
    virtual ~PrecheckSources() = default;
    // The stored copy of the data folder's file, on its first record; nullptr when the store
    // does not hold it (a file on disk is taken in first).
    virtual ClientDataset* stored(const QString& fileName) = 0;
    // A warning box that does not refuse the run.
    virtual void notice(const QString& text) = 0;
};

struct ImportEntry {
    QString key;  // "03", "05", ..., "26"
    // Replaces the bimester's rows, or changes nothing; how it ended goes to the run's summary.
    // An error it throws has changed nothing of its annex either.
    std::function<ImportOutcome(ImportContext&)> run;
    // The import's check before the run starts: the refusal's text, empty when it may run.
    std::function<QString(PrecheckSources&, int bimestre)> precheck = {};
};

// Imports in the order every run calls them.
const QStringList& importOrder();

// Annex 16 is semestral: it counts and runs only with the 3rd and 6th bimesters.
bool importRuns(const QString& key, int bimestre);

}  // namespace albor
