#pragma once

#include <QColor>
#include <QStyledItemDelegate>
#include <functional>

namespace albor::ui {

// The colours of a register grid's rows, by record number (counted from 1).
struct RowColours {
    QColor oddRecord;
    QColor evenRecord;  // invalid: the window colour
    QColor selected;    // a selected or focused cell
    QColor text;        // invalid: the palette's text colour
};

// The row painting of the register grids: odd and even record numbers each on their colour,
// the selected or focused cell on its own; rows that an optional rule picks out are written
// in bold red. The classification registers' colours unless others are given.
class RegisterRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    // Odd records light green-grey, the others the window colour, the selected cell light
    // orange.
    static inline const RowColours kClassificationColours{{215, 232, 227}, {}, {255, 204, 102}, {}};
    // Both kinds of record on a light grey, the selected cell light yellow, black text.
    static inline const RowColours kWorksColours{
        {239, 239, 230}, {247, 247, 239}, {247, 222, 156}, Qt::black};
    static inline const QColor kEmphasis{255, 0, 0};

    // Given a row (0-based), whether it is written in bold red.
    using RowRule = std::function<bool(int row)>;

    using QStyledItemDelegate::QStyledItemDelegate;

    void setEmphasisRule(RowRule rule) { emphasis_ = std::move(rule); }
    void setColours(const RowColours& colours) { colours_ = colours; }

    // The cell's look, public so that the look of any cell can be checked.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    // The editor takes no more characters than the field holds.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

  private:
    RowRule emphasis_;
    RowColours colours_ = kClassificationColours;
};

}  // namespace albor::ui
