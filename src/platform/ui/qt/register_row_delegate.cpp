/*
 * Paints register grid rows in alternating colours, with an optional bold-red emphasis, and limits
 * editors to the model's maximum length.
 */
#include "platform/ui/qt/register_row_delegate.h"

#include <QLineEdit>

#include "platform/ui/qt/dataset_table_model.h"

namespace albor::ui {

QWidget* RegisterRowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // A missing role reads as 0, like an explicit 0, and the editor keeps its default limit.
    const int maxLength = index.data(kMaxLengthRole).toInt();
    if (auto* line = qobject_cast<QLineEdit*>(editor); line && maxLength > 0)
        line->setMaxLength(maxLength);
    return editor;
}

void RegisterRowDelegate::initStyleOption(QStyleOptionViewItem* option,
                                          const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // Row 0 holds record 1, so even rows take the odd-record colour.
    const bool oddRecord = index.row() % 2 == 0;  // record numbers count from 1
    const bool selected = option->state & (QStyle::State_Selected | QStyle::State_HasFocus);
    const QColor even =
        colours_.evenRecord.isValid() ? colours_.evenRecord : option->palette.color(QPalette::Base);
    QColor background = oddRecord ? colours_.oddRecord : even;
    if (selected)
        background = colours_.selected;
    QColor text = colours_.text.isValid() ? colours_.text : option->palette.color(QPalette::Text);
    // Emphasis overrides the text colour even on a selected cell.
    if (emphasis_ && emphasis_(index.row())) {
        option->font.setBold(true);
        text = kEmphasis;
    }
    option->backgroundBrush = background;
    // The style paints a selected cell with the highlight colours.
    option->palette.setColor(QPalette::Highlight, background);
    option->palette.setColor(QPalette::Text, text);
    // Selected cells keep the same text colour as the others.
    option->palette.setColor(QPalette::HighlightedText, text);
}

}  // namespace albor::ui
