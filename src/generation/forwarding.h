#pragma once

#include "generation/file_list.h"
#include "generation/progress.h"

class QObject;

namespace albor {

// The run's file list for work on another thread: every call is made by the thread of
// `context` (the window's), in the order the work made it.
class ForwardedFileList final : public FileList {
  public:
    ForwardedFileList(FileList& target, QObject* context) : target_(target), context_(context) {}
    void clear() override;
    int addRow(const QString& caption) override;
    void completeRow(int row, const QString& lines, const QString& date, const QString& size,
                     FileState state) override;
    void failRow(int row, const QString& reason) override;

  private:
    FileList& target_;
    QObject* context_;
};

// The run's progress for work on another thread: the bars move on the thread of `context`,
// which handles its own events meanwhile.
class ForwardedProgress final : public Progress {
  public:
    ForwardedProgress(Progress& target, QObject* context) : target_(target), context_(context) {}
    void setFileMaximum(int maximum) override;
    void stepFile() override;
    void setRunMaximum(int maximum) override;
    void stepRun() override;
    void keepAlive() override {}

  private:
    Progress& target_;
    QObject* context_;
};

}  // namespace albor
