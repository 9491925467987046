#pragma once

#include <vector>

#include "app/windows/control_lock.h"
#include "generation/file_list.h"
#include "generation/generation_run.h"
#include "generation/progress.h"

class QWidget;

namespace albor {

class GeneratorPanel;

// What a generation run shows in the generator panel: its progress bars, its list of files
// and the controls it locks while it works (the panel's choices and buttons, and the window's
// controls that open a database window).
class RunView final : public RunWindow, public Progress, public FileList {
  public:
    RunView(GeneratorPanel& panel, std::vector<QWidget*> windowControls);

    // RunWindow
    void focus(RunControl control) override;
    void lock() override;
    void unlock() override;
    // Progress
    void setFileMaximum(int maximum) override;
    void stepFile() override;
    void setRunMaximum(int maximum) override;
    void stepRun() override;
    void processPendingEvents() override;
    // FileList
    void clear() override;
    int addRow(const QString& caption) override;
    void completeRow(int row, const QString& lines, const QString& date, const QString& size,
                     FileState state) override;
    void failRow(int row, const QString& reason) override;

  private:
    GeneratorPanel& panel_;
    std::vector<QWidget*> windowControls_;
    ControlLock lock_;
};

}  // namespace albor
