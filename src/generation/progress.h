#pragma once

namespace albor {

// Progress of a generation run: the current file's bar and the run's bar. Between
// records the generators let the window handle its pending events (processPendingEvents).
class Progress {
  public:
    virtual ~Progress() = default;
    virtual void setFileMaximum(int maximum) = 0;  // also resets the position to 0
    virtual void stepFile() = 0;
    virtual void setRunMaximum(int maximum) = 0;
    virtual void stepRun() = 0;
    virtual void processPendingEvents() = 0;
};

// For runs nobody watches.
class NoProgress : public Progress {
  public:
    void setFileMaximum(int) override {}
    void stepFile() override {}
    void setRunMaximum(int) override {}
    void stepRun() override {}
    void processPendingEvents() override {}
};

}  // namespace albor
