#pragma once

#include <QString>
#include <vector>

#include "generation/file_list.h"

namespace albor {

class RunSummary;

// The run's file list that also tells the run's summary how each file ended.
class SummarisedFileList final : public FileList {
  public:
    SummarisedFileList(FileList& target, RunSummary& summary)
        : target_(target), summary_(summary) {}
    void clear() override;
    int addRow(const QString& caption) override;
    void completeRow(int row, const QString& lines, const QString& date, const QString& size,
                     FileState state) override;
    void failRow(int row, const QString& reason) override;

  private:
    QString captionOf(int row) const;

    FileList& target_;
    RunSummary& summary_;
    std::vector<std::pair<int, QString>> captions_;  // the target's row and its file
};

}  // namespace albor
