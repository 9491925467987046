#pragma once

#include "generation/file_list.h"
#include "generation/progress.h"
#include "platform/ui/message_service.h"
#include "platform/ui/wait_window.h"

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
    void processPendingEvents() override {}

  private:
    Progress& target_;
    QObject* context_;
};

// The run's boxes for work on another thread: each is shown by the thread of `context`, and
// the work waits for the answer.
class ForwardedMessages final : public ui::MessageService {
  public:
    ForwardedMessages(ui::MessageService& target, QObject* context)
        : target_(target), context_(context) {}
    ui::Button show(const ui::Message& message) override;
    std::optional<QString> pickFolder(const QString& title) override;
    std::optional<QString> pickFile(const QString& title, const ui::FileFilter& filter) override;

  private:
    ui::MessageService& target_;
    QObject* context_;
};

// The wait window for work on another thread: shown and hidden by the thread of `context`.
class ForwardedWaitWindow final : public ui::WaitWindow {
  public:
    ForwardedWaitWindow(ui::WaitWindow& target, QObject* context)
        : target_(target), context_(context) {}
    void show(const QString& title) override;
    void hide() override;

  private:
    ui::WaitWindow& target_;
    QObject* context_;
};

}  // namespace albor
