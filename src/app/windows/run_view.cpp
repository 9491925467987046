/*
 * Implements the three interfaces a generation run reports through, all acting on one
 * GeneratorPanel: lock and unlock disable and restore controls through ControlLock and set the
 * wait cursor, the progress methods drive p1 for the current file and p2 for the whole run, and
 * the file-list methods add and update rows of lstArqs. Rows are addressed by the top-level index
 * addRow returns, so an index is valid only until clear empties the list.
 */
#include "app/windows/run_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

#include "app/windows/file_list_widgets.h"
#include "app/windows/generator_panel.h"

namespace albor {

RunView::RunView(GeneratorPanel& panel, std::vector<QWidget*> windowControls)
    : panel_(panel), windowControls_(std::move(windowControls)) {}

void RunView::focus(RunControl control) {
    (control == RunControl::fundCode ? panel_.edfundo : panel_.edtLocal)->setFocus();
}

void RunView::lock() {
    GeneratorPanel& p = panel_;
    const std::vector<QWidget*> choices{p.edfundo, p.cbent, p.bim_ref};
    std::vector<QWidget*> controls = choices;
    controls.insert(controls.end(), {p.pesp, p.RBOriginal, p.RBRegeracao});
    controls.insert(controls.end(), p.bimonthlyBoxes.begin(), p.bimonthlyBoxes.end());
    // The folder being written is neither checked nor packed.
    controls.insert(controls.end(), {p.gerar, p.fechar, p.verificar, p.pacote});
    // No window of the year's database opens while the run's work uses its connection.
    controls.insert(controls.end(), windowControls_.begin(), windowControls_.end());
    lock_.lock(controls, choices);
    // Override cursors stack, so each lock needs exactly one unlock for restoreOverrideCursor to
    // bring the normal cursor back.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Processing events here shows the disabled controls and the wait cursor before the run's work
    // starts.
    processPendingEvents();
}

void RunView::unlock() {
    // However the run ended, the file bar stops showing work in progress.
    if (panel_.p1->maximum() == 0)
        panel_.p1->setMaximum(1);
    lock_.unlock();
    QApplication::restoreOverrideCursor();
    processPendingEvents();
}

void RunView::setFileMaximum(int maximum) {
    panel_.p1->setMaximum(maximum);
    // Each new maximum restarts the bar at 0, and stepFile adds one per call, e.g. a maximum of
    // 200 after 50 steps shows 25%.
    panel_.p1->setValue(0);
}

void RunView::stepFile() {
    panel_.p1->setValue(panel_.p1->value() + 1);
}

void RunView::setRunMaximum(int maximum) {
    panel_.p2->setMaximum(maximum);
    panel_.p2->setValue(0);
}

void RunView::stepRun() {
    panel_.p2->setValue(panel_.p2->value() + 1);
}

void RunView::processPendingEvents() {
    QCoreApplication::processEvents();
}

void RunView::clear() {
    panel_.lstArqs->clear();
}

int RunView::addRow(const QString& caption) {
    auto* row = new QTreeWidgetItem(panel_.lstArqs, {caption});
    // A new row starts as BeingFilled, is scrolled into view, and the list takes the focus.
    setRowState(row, FileState::BeingFilled);
    panel_.lstArqs->scrollToItem(row);
    panel_.lstArqs->setFocus();
    // The returned index is the row's position among the top-level items, which completeRow and
    // failRow use to find it again.
    return panel_.lstArqs->indexOfTopLevelItem(row);
}

void RunView::completeRow(int row, const QString& lines, const QString& date, const QString& size,
                          FileState state) {
    QTreeWidgetItem* item = panel_.lstArqs->topLevelItem(row);
    // Columns 1 to 3 get the line count, date and size; column 0 keeps the caption addRow set.
    item->setText(1, lines);
    item->setText(2, date);
    item->setText(3, size);
    setRowState(item, state);
}

void RunView::failRow(int row, const QString& reason) {
    QTreeWidgetItem* item = panel_.lstArqs->topLevelItem(row);
    setRowState(item, FileState::DataProblems);
    const QString tip = QStringLiteral("Arquivo não concluído; o anterior foi mantido.\n") + reason;
    // The same tip is set in every column, so hovering anywhere on the row shows why the file was
    // not completed.
    for (int column = 0; column < panel_.lstArqs->columnCount(); ++column)
        item->setToolTip(column, tip);
}

}  // namespace albor
