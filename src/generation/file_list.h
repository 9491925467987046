#pragma once

#include <QString>

namespace albor {

// State images of the generated-files list.
enum class FileState { CreatedWithErrors = 0, Generated = 1, DataProblems = 2, BeingFilled = 3 };

// The list of generated files: the main window shows it, the command line prints it.
class FileList {
  public:
    virtual ~FileList() = default;
    virtual void clear() = 0;
    // Adds a row for a file being filled and returns its index.
    virtual int addRow(const QString& caption) = 0;
    virtual void completeRow(int row, const QString& lines, const QString& date,
                             const QString& size, FileState state) = 0;
    // The file of the row was not completed; the delivery already on disk stayed as it was.
    virtual void failRow(int row, const QString& reason) = 0;
};

}  // namespace albor
