/*
 * A modal pick list that shows the rows of a caller's statement in a read-only grid and closes
 * Accepted on Confirmar, a double click or Enter. The caller builds it, calls showRows with the
 * statement, runs it, then reads the chosen row from rows(). It opens 760 wide for lists of whole
 * registers (more than two columns) and 560 otherwise.
 */
#include "registers/pick_list.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "errors/exception_handler.h"
#include "platform/dataset/firebird_provider.h"
#include "registers/register_buttons.h"

namespace albor {

PickList::PickList(fb::Connection& conexao, const QString& header,
                   std::vector<ui::GridColumn> columns, QWidget* parent)
    : QDialog(parent),
      cabecalho(new QLabel(header, this)),
      DBGrid1(new ui::DataGrid(this)),
      Confirmar(registerButton(QStringLiteral("Confirmar"), this)),
      Cancelar(registerButton(QStringLiteral("Cancelar"), this)),
      rows_(QStringLiteral("CdsLoc")) {
    setWindowTitle(header);
    QFont font = cabecalho->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 2);
    cabecalho->setFont(font);
    // The rows are read through the caller's connection, so they come from the same database and
    // transaction context as the register that opened the list.
    rows_.setProvider(std::make_shared<FirebirdProvider>(conexao));
    // A list of whole registers (works, contracts) is as wide as their windows; a code and a
    // name need less.
    const int width = columns.size() > 2 ? 760 : 560;
    // The width is taken before columns is moved into the grid, because the vector is empty after
    // the move.
    DBGrid1->setSource(rows_, std::move(columns), handleException);
    DBGrid1->rowDelegate().setColours(ui::RegisterRowDelegate::kWorksColours);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Confirmar);
    buttons->addWidget(Cancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cabecalho);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(width, 400);
    connect(Confirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // A double click accepts with whichever row the click made current.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
    // Enter chooses the row, as a double click does.
    connect(DBGrid1, &ui::DataGrid::keyPressed, this, [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            accept();
    });
}

// The dataset is closed before its statement changes, so open runs the new statement instead of
// keeping the rows already read.
void PickList::showRows(const QString& sql) {
    rows_.close();
    rows_.setCommandText(sql);
    rows_.open();
    DBGrid1->refresh();
}

std::vector<ui::GridColumn> readOnlyColumns(const std::vector<ColumnCaption>& columns) {
    std::vector<ui::GridColumn> grid;
    // Every column is read-only; the caption list's order becomes the grid's column order.
    for (const ColumnCaption& column : columns)
        grid.push_back({column.field, column.caption, true});
    return grid;
}

}  // namespace albor
