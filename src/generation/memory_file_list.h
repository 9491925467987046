#pragma once

#include <QString>
#include <vector>

#include "generation/file_list.h"

namespace albor {

// A file list kept in memory, for the command line and for reports of a run.
class MemoryFileList final : public FileList {
  public:
    struct Row {
        QString caption, lines, date, size;
        FileState state = FileState::BeingFilled;
        QString failure;  // why the file was not completed
    };

    void clear() override { rows_.clear(); }
    int addRow(const QString& caption) override {
        rows_.push_back({caption, {}, {}, {}, FileState::BeingFilled, {}});
        return static_cast<int>(rows_.size()) - 1;
    }
    void completeRow(int row, const QString& lines, const QString& date, const QString& size,
                     FileState state) override {
        Row& r = rows_[static_cast<std::size_t>(row)];
        r = {r.caption, lines, date, size, state, {}};
    }
    void failRow(int row, const QString& reason) override {
        Row& r = rows_[static_cast<std::size_t>(row)];
        r.state = FileState::DataProblems;
        r.failure = reason;
    }
    const std::vector<Row>& rows() const { return rows_; }

  private:
    std::vector<Row> rows_;
};

}  // namespace albor
