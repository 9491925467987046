/*
 * Serves a ClientDataset to a Qt view from a snapshot. reload walks the dataset from first to
 * last, copies every field of each record into rows_, and maps each GridColumn to its field index
 * in columnFields_. data formats a snapshot value by its field type and answers alignment and a
 * string field's maximum length. setData writes a cell through the dataset's edit and post, then
 * re-reads that one row, or the whole snapshot when the record moved. Rows hold all fields, so
 * value() reads any field, shown or not.
 */
#include "platform/ui/qt/dataset_table_model.h"

#include "platform/ui/qt/field_alignment.h"
#include "platform/ui/qt/number_text.h"

namespace albor::ui {
namespace {

// Field names are matched without regard to case, as the dataset matches them.
int fieldIndexOf(const ClientDataset& dataset, const QString& name) {
    // A linear search over the field definitions with the trimmed name; gives -1 when no field
    // matches.
    const auto& defs = dataset.fieldDefs();
    for (std::size_t i = 0; i < defs.size(); ++i) {
        if (defs[i].name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

DatasetTableModel::DatasetTableModel(ClientDataset& dataset, std::vector<GridColumn> columns,
                                     GridErrorHandler onError, QObject* parent)
    : QAbstractTableModel(parent),
      dataset_(dataset),
      columns_(std::move(columns)),
      onError_(std::move(onError)) {}

const GridColumn& DatasetTableModel::column(int index) const {
    // at() throws std::out_of_range for an index outside the columns.
    return columns_.at(static_cast<std::size_t>(index));
}

std::vector<Value> DatasetTableModel::currentValues() const {
    // Every field of the current record in field order, so each snapshot row lines up with
    // fieldDefs.
    std::vector<Value> values;
    values.reserve(static_cast<std::size_t>(dataset_.fieldCount()));
    for (int i = 0; i < dataset_.fieldCount(); ++i)
        values.push_back(dataset_.field(i).value());
    return values;
}

void DatasetTableModel::reload() {
    std::vector<int> fields;
    std::vector<std::vector<Value>> rows;
    // An inactive dataset yields no rows and no column fields, so the view shows only its headers.
    if (dataset_.isActive()) {
        for (const GridColumn& c : columns_) {
            const int field = fieldIndexOf(dataset_, c.field);
            if (field < 0)
                dataset_.fieldByName(c.field);  // raises the dataset's error
            fields.push_back(field);
        }
        // Walking the records moves the cursor, so the record number is saved and restored. A
        // saved 0 leaves the cursor at the end of the walk.
        const int keep = dataset_.recNo();
        for (dataset_.first(); !dataset_.eof(); dataset_.next())
            rows.push_back(currentValues());
        if (keep > 0)
            dataset_.setRecNo(keep);
    }
    // The snapshot is built in locals first, so a walk that throws leaves the model unchanged.
    beginResetModel();
    columnFields_ = std::move(fields);
    rows_ = std::move(rows);
    endResetModel();
}

void DatasetTableModel::refreshCurrentRow() {
    // A record outside the snapshot is ignored, such as no current record or one appended after
    // the last reload.
    const int row = dataset_.recNo() - 1;
    if (row < 0 || row >= rowCount())
        return;
    rows_[static_cast<std::size_t>(row)] = currentValues();
    rowChanged(row);
}

void DatasetTableModel::rowChanged(int row) {
    // Covers every column of that row.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

Value DatasetTableModel::value(int row, const QString& field) const {
    // Indexed by dataset field rather than by view column; an unknown field or an out-of-range row
    // gives an empty Value.
    const int i = fieldIndexOf(dataset_, field);
    if (i < 0 || row < 0 || row >= rowCount())
        return {};
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)];
}

int DatasetTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DatasetTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DatasetTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // columnFields_ maps a view column to its dataset field; at() throws if the snapshot has no
    // entry for the column.
    const auto field =
        static_cast<std::size_t>(columnFields_.at(static_cast<std::size_t>(index.column())));
    const FieldDef& def = dataset_.fieldDefs().at(field);
    if (role == kMaxLengthRole)
        return def.type == FieldType::String ? def.size : 0;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(fieldAlignment(def.type));
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // Display and edit both get the formatted text, so an editor starts from what the cell shows.
    return shownText(def.type, rows_.at(static_cast<std::size_t>(index.row()))[field]);
}

QVariant DatasetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return column(section).caption;
}

Qt::ItemFlags DatasetTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return column(index.column()).readOnly ? base : base | Qt::ItemIsEditable;
}

bool DatasetTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Read-only columns and roles other than EditRole are refused, and the view keeps its old
    // value.
    if (!index.isValid() || role != Qt::EditRole || column(index.column()).readOnly)
        return false;
    try {
        writeCell(index.row(), column(index.column()), value);
        return true;
    } catch (...) {
        // A failed write is reported through the handler, and false tells the view that nothing
        // was stored.
        onError_(std::current_exception());
        return false;
    }
}

void DatasetTableModel::writeCell(int row, const GridColumn& column, const QVariant& value) {
    // Moves the dataset to the cell's record first: row 4 is record 5.
    if (dataset_.recNo() != row + 1)
        dataset_.setRecNo(row + 1);
    dataset_.edit();
    const QString text = value.toString();
    Field field = dataset_.fieldByName(column.field);
    // An emptied cell clears the field, as the platform's grids do.
    field.setValue(text.isEmpty() ? Value() : typedText(field.type(), text));
    dataset_.post();
    // If the record is still at the same number after post, only that row is re-read and
    // repainted.
    if (dataset_.recNo() == row + 1) {
        refreshCurrentRow();
    } else {
        reload();  // the index moved the record
    }
}

}  // namespace albor::ui
