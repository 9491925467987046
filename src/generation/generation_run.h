#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QObject;

#include "generation/annex_catalogue.h"
#include "generation/annex_verification.h"
#include "generation/file_list.h"
#include "generation/generator_choices.h"
#include "generation/import_registry.h"
#include "generation/progress.h"
#include "generation/run_inputs.h"
#include "generation/run_summary.h"

namespace albor {
namespace fb {
class Connection;
}
namespace ui {
class MessageService;
class WaitWindow;
}  // namespace ui
class Installation;
class TDM;

// The controls a run puts the focus on when it refuses a choice.
enum class RunControl { fundCode, destinationFolder };

// The window's part in a run: focus, and locking the choices while files are written.
class RunWindow {
  public:
    virtual ~RunWindow() = default;
    virtual void focus(RunControl control) = 0;
    virtual void lock() = 0;
    virtual void unlock() = 0;
};

struct GenerationServices {
    Installation& installation;
    const AnnexCatalogue& catalogue;
    ui::MessageService& messages;
    FileList& fileList;
    Progress& progress;
    RunWindow& window;
    std::function<QDateTime()> clock = &QDateTime::currentDateTime;
    // When given, each file is written by a thread of its own while the thread of this object
    // (the window's) handles its events; the list and the bars still change on that thread.
    QObject* background = nullptr;
    // The data module whose store the imports read; without one the run makes its own.
    TDM* dm = nullptr;
    // Shown while an import writes; none when not given.
    ui::WaitWindow* waitWindow = nullptr;
};

// One press of "&Gerar Arquivos": validates the choices and the accounting data, fixes the
// run inputs, generates the ticked files and runs the ticked imports in their fixed order,
// and ends with a summary of what it did. An import that fails changes nothing of its annex
// and the next one runs.
class GenerationRun {
  public:
    // WithErrors: error-log entries or rows the court database refused; Incomplete: a file or
    // an import could not run.
    enum class Outcome { Refused, Success, WithErrors, Incomplete };

    GenerationRun(GenerationServices services, ImportCatalogue imports = ImportCatalogue({}));

    // Checks an import needs before the run starts (question, court database, sources);
    // false refuses the run. Called only when an import is ticked.
    void setImportPrechecks(std::function<bool(const GeneratorChoices&, RunInputs&)> prechecks);

    Outcome gerarClick(const GeneratorChoices& choices);

    // The inputs of the last run, as far as it got.
    const RunInputs& inputs() const { return inputs_; }
    // What the last run did, file by file and import by import.
    const RunSummary& summary() const { return summary_; }

  private:
    std::optional<FileVerdict> checkedFile(const AnnexEntry& entry) const;
    bool refuse(const QString& text);
    bool validateFund(const GeneratorChoices& c);
    bool validateFolder(const GeneratorChoices& c);
    bool validateCarriedOverCommitments();
    bool validateBudgetGuidelineFiles(const GeneratorChoices& c);
    bool validatePaymentAllocation();
    bool fixEntityOrFund(const GeneratorChoices& c);
    bool confirmRegeneration(const GeneratorChoices& c);
    int progressMaximum(const GeneratorChoices& c) const;
    void runImports(const GeneratorChoices& c);
    ImportOutcome runImport(const ImportEntry& entry, ImportContext& ctx);
    Outcome report(bool anyFileHadErrors);

    fb::Connection& db();

    GenerationServices s_;
    ImportCatalogue imports_;
    std::function<bool(const GeneratorChoices&, RunInputs&)> importPrechecks_;
    RunInputs inputs_;
    RunSummary summary_;
};

}  // namespace albor
