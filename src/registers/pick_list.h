#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "platform/dataset/client_dataset.h"
#include "platform/firebird/firebird.h"
#include "platform/ui/qt/data_grid.h"
#include "registers/works_registers.h"

namespace albor {

// A small modal list to choose one row from: a header band, a read-only grid and the buttons
// "Confirmar" (Accepted; also a double click or Enter on the grid) and "Cancelar" (also Escape).
// The caller gives the statement whose rows it lists.
class PickList : public QDialog {
    Q_OBJECT

  public:
    PickList(fb::Connection& conexao, const QString& header, std::vector<ui::GridColumn> columns,
             QWidget* parent);

    // Reads the rows of the statement again.
    void showRows(const QString& sql);
    // The rows, the chosen one current.
    ClientDataset& rows() { return rows_; }

    QLabel* cabecalho;
    ui::DataGrid* DBGrid1;
    QPushButton* Confirmar;
    QPushButton* Cancelar;

  private:
    ClientDataset rows_;
};

// Read-only columns with their captions.
std::vector<ui::GridColumn> readOnlyColumns(const std::vector<ColumnCaption>& columns);

}  // namespace albor
