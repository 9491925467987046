#pragma once

#include <QTableView>
#include <vector>

#include "platform/ui/qt/dataset_table_model.h"
#include "platform/ui/qt/register_row_delegate.h"

namespace albor::ui {

// A register grid: the rows of a client dataset painted by RegisterRowDelegate, its current
// row following the dataset's cursor and the other way round. It starts in whole-row
// selection without editing.
class DataGrid : public QTableView {
    Q_OBJECT

  public:
    // The widest a column grows to show its contents; the user may widen it further.
    static constexpr int kMaxColumnWidth = 360;

    explicit DataGrid(QWidget* parent = nullptr);

    void setSource(ClientDataset& dataset, std::vector<GridColumn> columns,
                   GridErrorHandler onError);
    DatasetTableModel& rows() const { return *model_; }
    RegisterRowDelegate& rowDelegate() const { return *delegate_; }

    // Reads the rows again and shows the dataset's current record.
    void refresh();
    // Makes the dataset's current record the grid's current row.
    void showCursor();
    // Cell editing, or whole-row selection without editing.
    void setCellEditing(bool on);
    bool cellEditing() const { return cellEditing_; }
    // Closes a cell editor left open without writing what it holds: called by a window whose
    // rows are destroyed before its widgets, since the editor would write into them on its way.
    void dropOpenEditor();

  signals:
    void keyPressed(int key);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  private:
    void sizeColumns();

    DatasetTableModel* model_ = nullptr;
    RegisterRowDelegate* delegate_ = nullptr;
    GridErrorHandler onError_;
    bool cellEditing_ = false;
};

}  // namespace albor::ui
