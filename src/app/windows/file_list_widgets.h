#pragma once

#include "generation/file_list.h"

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace albor {

// The list of generated files, `lstArqs`: read-only, whole-row selection, columns "Arquivo
// Gerado", "Linhas", "Data" and "Tamanho".
QTreeWidget* createFileList(QWidget* parent);

// The legend under the list: each state's image with its caption.
QWidget* createStateLegend(QWidget* parent);

// A row's state: its image, and the state kept with it.
void setRowState(QTreeWidgetItem* row, FileState state);
FileState rowState(const QTreeWidgetItem* row);

}  // namespace albor
