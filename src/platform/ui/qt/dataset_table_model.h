#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <exception>
#include <functional>
#include <vector>

#include "platform/dataset/client_dataset.h"

namespace albor::ui {

// One column of a register grid: the dataset field it shows, its caption, whether the user
// may type into it, and whether it takes the width the other columns leave (descriptions).
struct GridColumn {
    QString field;
    QString caption;
    bool readOnly = false;
    bool fillsWidth = false;
};

// The role that gives the most characters a cell of a text field holds (0: no limit).
inline constexpr int kMaxLengthRole = Qt::UserRole + 1;

// Receives the errors of work done on the user's behalf (an edit that does not convert, a
// post the dataset refuses), which must never reach Qt's event loop.
using GridErrorHandler = std::function<void(const std::exception_ptr&)>;

// The rows of a client dataset as a table model. The rows are read once by reload() and kept,
// so painting never moves the dataset's cursor; whoever changes the dataset behind the model
// calls reload() or refreshCurrentRow(). An edit goes to the dataset as the platform's grids
// do: the cursor moves to the row (posting a pending edit), the record is edited, the field
// set and the record posted.
class DatasetTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    DatasetTableModel(ClientDataset& dataset, std::vector<GridColumn> columns,
                      GridErrorHandler onError, QObject* parent = nullptr);

    ClientDataset& dataset() const { return dataset_; }
    const GridColumn& column(int index) const;

    // Reads every record again. The cursor goes back where it was; moving it posts a pending
    // edit, as any cursor move does. Throws the dataset's error for a column without field.
    void reload();
    // Reads the current record again, also while it is being edited; the cursor stays.
    void refreshCurrentRow();
    // A field's value on a row, for any field of the dataset, shown or not.
    Value value(int row, const QString& field) const;
    const std::vector<GridColumn>& columns() const { return columns_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  private:
    std::vector<Value> currentValues() const;
    void writeCell(int row, const GridColumn& column, const QVariant& value);
    void rowChanged(int row);

    ClientDataset& dataset_;
    std::vector<GridColumn> columns_;
    GridErrorHandler onError_;
    std::vector<int> columnFields_;  // the dataset field of each column
    std::vector<std::vector<Value>> rows_;
};

}  // namespace albor::ui
