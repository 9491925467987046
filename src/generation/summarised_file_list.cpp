/*
 * Wraps another file list and forwards every call to it. When a row completes or fails, it also
 * reports the outcome to the run summary under that file's caption. Captions are kept by the
 * target's row number, so a later completion or failure can name its file.
 */
#include "generation/summarised_file_list.h"

#include "generation/run_summary.h"

namespace albor {

// Only the row-to-caption pairs and the target are reset; the run summary keeps what it was
// already told.
void SummarisedFileList::clear() {
    captions_.clear();
    target_.clear();
}

int SummarisedFileList::addRow(const QString& caption) {
    const int row = target_.addRow(caption);
    captions_.emplace_back(row, caption);
    return row;
}

void SummarisedFileList::completeRow(int row, const QString& lines, const QString& date,
                                     const QString& size, FileState state) {
    target_.completeRow(row, lines, date, size, state);
    summary_.fileCompleted(captionOf(row), state);
}

void SummarisedFileList::failRow(int row, const QString& reason) {
    target_.failRow(row, reason);
    summary_.fileFailed(captionOf(row), reason);
}

// Linear search over the rows added so far; a row that never went through addRow gets an empty
// caption.
QString SummarisedFileList::captionOf(int row) const {
    for (const auto& [targetRow, caption] : captions_)
        if (targetRow == row)
            return caption;
    return {};
}

}  // namespace albor
