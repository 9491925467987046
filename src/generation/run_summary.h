#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "generation/file_list.h"
#include "generation/import_outcome.h"

namespace albor {

// What one run did, file by file and import by import, in the order it did it: the run's
// final message and the command line's exit status come from it.
class RunSummary {
  public:
    void fileCompleted(const QString& caption, FileState state);
    void fileFailed(const QString& caption, const QString& reason);
    // What checking a completed file against the court's layouts found; the file's line says
    // how many problems, the run's outcome stays what the file's log made it.
    void fileChecked(const QString& caption, int layoutProblems);
    void imported(const QString& key, ImportOutcome outcome);

    // A file or an import could not run or stopped.
    bool anyNotDone() const;
    // Rows refused (the import rolled back) or a file with error-log entries.
    bool anyErrors() const;
    // An import chosen but not made, by the user's answer or because of the bimester.
    bool anyLeftOut() const;
    bool empty() const { return lines_.isEmpty(); }

    // One line per file and per import: "REC0212S.TXT: gerado",
    // "Anexo 05: importado, 25 linhas gravadas".
    QString text() const;

  private:
    QStringList lines_;
    std::vector<std::pair<QString, qsizetype>> completed_;  // a completed file and its line
    bool notDone_ = false;
    bool errors_ = false;
    bool leftOut_ = false;
};

}  // namespace albor
