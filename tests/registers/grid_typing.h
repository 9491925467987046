#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include "platform/ui/qt/data_grid.h"

namespace albor::test {

// Types a text into a cell of a grid in cell editing, as the user does: F2, the text, Enter.
inline void typeInCell(ui::DataGrid& grid, int row, int column, const QString& text) {
    const QModelIndex cell = grid.rows().index(row, column);
    grid.setCurrentIndex(cell);
    QTest::keyClick(&grid, Qt::Key_F2);
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The grid commits the editor's text and closes it through queued calls.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(grid.viewport()->findChild<QLineEdit*>(), nullptr);
}

// The texts of a grid's column, top to bottom.
inline QStringList gridColumn(const ui::DataGrid& grid, int column) {
    const ui::DatasetTableModel& rows = grid.rows();
    QStringList values;
    for (int r = 0; r < rows.rowCount(); ++r)
        values << rows.data(rows.index(r, column)).toString();
    return values;
}

inline QStringList gridCaptions(const ui::DataGrid& grid) {
    const ui::DatasetTableModel& rows = grid.rows();
    QStringList captions;
    for (int c = 0; c < rows.columnCount(); ++c)
        captions << rows.headerData(c, Qt::Horizontal).toString();
    return captions;
}

// The columns the user may type into.
inline QList<int> editableColumns(const ui::DataGrid& grid) {
    const ui::DatasetTableModel& rows = grid.rows();
    QList<int> editable;
    for (int c = 0; c < rows.columnCount(); ++c)
        if (rows.flags(rows.index(0, c)) & Qt::ItemIsEditable)
            editable << c;
    return editable;
}

}  // namespace albor::test
