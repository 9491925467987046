#include "platform/ui/qt/register_row_delegate.h"

namespace albor::ui {

void RegisterRowDelegate::initStyleOption(QStyleOptionViewItem* option,
                                          const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const bool oddRecord = index.row() % 2 == 0;  // record numbers count from 1
    const bool selected = option->state & (QStyle::State_Selected | QStyle::State_HasFocus);
    QColor background = oddRecord ? kOddRecord : option->palette.color(QPalette::Base);
    if (selected)
        background = kSelected;
    QColor text = option->palette.color(QPalette::Text);
    if (emphasis_ && emphasis_(index.row())) {
        option->font.setBold(true);
        text = kEmphasis;
    }
    option->backgroundBrush = background;
    // The style paints a selected cell with the highlight colours.
    option->palette.setColor(QPalette::Highlight, background);
    option->palette.setColor(QPalette::Text, text);
    option->palette.setColor(QPalette::HighlightedText, text);
}

}  // namespace albor::ui
