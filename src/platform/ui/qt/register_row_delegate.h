#pragma once

#include <QColor>
#include <QStyledItemDelegate>
#include <functional>

namespace albor::ui {

// The row painting of the register grids: odd record numbers on a light green-grey, the
// others on the window colour, the selected or focused cell on light orange; rows that an
// optional rule picks out are written in bold red.
class RegisterRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    static inline const QColor kOddRecord{215, 232, 227};
    static inline const QColor kSelected{255, 204, 102};
    static inline const QColor kEmphasis{255, 0, 0};

    // Given a row (0-based), whether it is written in bold red.
    using RowRule = std::function<bool(int row)>;

    using QStyledItemDelegate::QStyledItemDelegate;

    void setEmphasisRule(RowRule rule) { emphasis_ = std::move(rule); }

    // The cell's look, public so that the look of any cell can be checked.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    // The editor takes no more characters than the field holds.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

  private:
    RowRule emphasis_;
};

}  // namespace albor::ui
