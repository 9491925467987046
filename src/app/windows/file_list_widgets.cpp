#include "app/windows/file_list_widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include "app/windows/state_images.h"

namespace albor {
namespace {

// The role where a row keeps its `FileState` as an int, which `rowState` reads back.
constexpr int kStateRole = Qt::UserRole;

// One legend cell: the state's 16 px image, matching the list's icon size, followed by its
// caption, with the spare width pushed to the right.
QWidget* legendEntry(FileState state, QWidget* parent) {
    auto* entry = new QWidget(parent);
    auto* layout = new QHBoxLayout(entry);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* image = new QLabel(entry);
    image->setPixmap(stateImage(state).pixmap(16, 16));
    layout->addWidget(image);
    layout->addWidget(new QLabel(stateCaption(state), entry));
    layout->addStretch();
    return entry;
}

}  // namespace

// Builds the generated-file list with its four columns; single-row selection and no editing keep
// it read-only.
QTreeWidget* createFileList(QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QStringLiteral("lstArqs"));
    list->setHeaderLabels({QStringLiteral("Arquivo Gerado"), QStringLiteral("Linhas"),
                           QStringLiteral("Data"), QStringLiteral("Tamanho")});
    list->setRootIsDecorated(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setIconSize(QSize(16, 16));
    // The file-name column takes all spare width; the last column no longer stretches.
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->header()->setStretchLastSection(false);
    return list;
}

QWidget* createStateLegend(QWidget* parent) {
    auto* legend = new QWidget(parent);
    legend->setObjectName(QStringLiteral("legenda"));
    // Two entries a row, so that the legend never makes the panel wider than the list.
    auto* layout = new QGridLayout(legend);
    layout->setContentsMargins(0, 0, 0, 0);
    int index = 0;
    for (FileState state : legendStates()) {
        // Fills row by row, two per row: the third state (index 2) goes to row 1, column 0.
        layout->addWidget(legendEntry(state, legend), index / 2, index % 2);
        ++index;
    }
    // Column 2 holds nothing; stretching it keeps both entry columns at their natural width.
    layout->setColumnStretch(2, 1);
    return legend;
}

void setRowState(QTreeWidgetItem* row, FileState state) {
    row->setIcon(0, stateImage(state));
    // The icon shows the state, and the data role keeps it so the state can be read back without
    // comparing icons.
    row->setData(0, kStateRole, static_cast<int>(state));
}

FileState rowState(const QTreeWidgetItem* row) {
    // A row that `setRowState` never touched holds no data and reads as 0 cast to `FileState`.
    return static_cast<FileState>(row->data(0, kStateRole).toInt());
}

}  // namespace albor
