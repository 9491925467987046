/*
 * Shows a ClientDataset through a DatasetTableModel and a RegisterRowDelegate, and keeps the
 * view's current row in step with the dataset's 1-based record number in both directions.
 * showCursor moves the view to the dataset's record, and currentChanged moves the dataset to the
 * view's row. setSource must come before refresh, showCursor and rows(), because they dereference
 * the model. Errors raised by the dataset go to the GridErrorHandler and are not left to escape
 * into Qt's event handling.
 */
#include "platform/ui/qt/data_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

namespace albor::ui {

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), delegate_(new RegisterRowDelegate(this)) {
    setItemDelegate(delegate_);
    setAlternatingRowColors(false);  // the delegate paints the rows
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Each row is the font height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setStretchLastSection(false);
    setCellEditing(false);
}

void DataGrid::setSource(ClientDataset& dataset, std::vector<GridColumn> columns,
                         GridErrorHandler onError) {
    // A copy is kept for currentChanged, because the model takes the original.
    onError_ = onError;
    auto* model = new DatasetTableModel(dataset, std::move(columns), std::move(onError), this);
    // setModel puts in a new selection model without deleting the old one, so the old one is
    // deleted here. The old model is also deleted only after the view has switched, so the view
    // never points at a freed model.
    QItemSelectionModel* oldSelection = selectionModel();
    setModel(model);
    delete oldSelection;
    delete model_;
    model_ = model;
    sizeColumns();
}

// Codes as wide as their contents, a long remark no wider than kMaxColumnWidth so that it
// does not push the other columns out of sight; the description takes the rest of the width.
void DataGrid::sizeColumns() {
    const std::vector<GridColumn>& columns = model_->columns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int column = static_cast<int>(i);
        if (columns[i].fillsWidth) {
            horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
            continue;
        }
        horizontalHeader()->setSectionResizeMode(column, QHeaderView::Interactive);
        resizeColumnToContents(column);
        // A column whose contents need 500 pixels starts at 360; one that needs 80 stays at 80.
        setColumnWidth(column, std::min(columnWidth(column), kMaxColumnWidth));
    }
}

void DataGrid::refresh() {
    model_->reload();
    sizeColumns();
    showCursor();
}

void DataGrid::showCursor() {
    const ClientDataset& dataset = model_->dataset();
    // recNo is 1-based and rows are 0-based, so record 3 is row 2. An inactive dataset, or a
    // record outside the snapshot, leaves the view as it is.
    const int row = dataset.isActive() ? dataset.recNo() - 1 : -1;
    if (row < 0 || row >= model_->rowCount())
        return;
    // Keeps the current column across moves, or uses column 0 when there is no current cell.
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    setCurrentIndex(model_->index(row, column));
    scrollTo(currentIndex());
}

void DataGrid::dropOpenEditor() {
    // RevertModelCache closes the editor without committing, so its text never reaches setData.
    if (QWidget* editor = indexWidget(currentIndex()); editor && state() == EditingState)
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void DataGrid::setCellEditing(bool on) {
    cellEditing_ = on;
    setSelectionBehavior(on ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    setEditTriggers(on ? QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                             QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                       : QAbstractItemView::NoEditTriggers);
    // With no current cell, only the mode and the triggers change.
    if (!currentIndex().isValid())
        return;
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    // In row mode, the whole row of the current cell is selected again.
    if (!on)
        flags |= QItemSelectionModel::Rows;
    selectionModel()->select(currentIndex(), flags);
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    // Emitted before the view handles the key, so listeners also see keys that the view consumes.
    emit keyPressed(event->key());
    QTableView::keyPressEvent(event);
}

// Moving in the grid moves the dataset, which posts a pending edit.
void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Nothing is moved before a source is set or while the view has no current cell.
    if (!model_ || !current.isValid())
        return;
    ClientDataset& dataset = model_->dataset();
    try {
        // Comparing first avoids moving the dataset again when the view only follows it, as in
        // showCursor.
        if (dataset.isActive() && dataset.recNo() != current.row() + 1)
            dataset.setRecNo(current.row() + 1);
    } catch (...) {
        onError_(std::current_exception());
    }
}

}  // namespace albor::ui
