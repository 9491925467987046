#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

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
    // "Sim para Todos" was answered to a replace question: the run's later imports replace
    // their bimester's rows without asking again.
    bool replaceAll = false;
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

// An import's check before a run starts: the refusal's text, empty when it may run.
using ImportCheck = std::function<QString(PrecheckSources&, int bimestre)>;

// Everything the program knows of one import of the court database. The generator panel, the
// run, the checks before it and the command line read it from here.
struct ImportEntry {
    QString key = {};      // as the run and the command line name it: "03", "05", ..., "26"
    QString caption = {};  // the check box's caption: "Anexo 05"
    QString boxName = {};  // the check box's name: "Imp5"
    int runOrder = 0;      // imports run in ascending order, after the files
    // Runs only with the bimesters that close a semester (3rd and 6th).
    bool semestral = false;
    // The stored statements it copies (the checks before the run and the import itself
    // name what is missing).
    QStringList statements = {};
    // Replaces the bimester's rows, or changes nothing; how it ended goes to the run's summary.
    // An error it throws has changed nothing of its annex either. Empty while the import is not
    // built: its box cannot be ticked.
    std::function<ImportOutcome(ImportContext&)> run = {};
    ImportCheck precheck = {};

    bool isAvailable() const { return bool(run); }
    bool runsIn(int bimestre) const { return !semestral || bimestre == 3 || bimestre == 6; }
};

// The imports, in the order of the generator panel.
class ImportCatalogue {
  public:
    explicit ImportCatalogue(std::vector<ImportEntry> entries);

    const std::vector<ImportEntry>& entries() const { return entries_; }
    const ImportEntry* find(const QString& key) const;
    // The entries in the order every run calls them.
    std::vector<const ImportEntry*> inRunOrder() const;
    QStringList availableKeys() const;

  private:
    std::vector<ImportEntry> entries_;
};

}  // namespace albor
