/*
 * Builds the "Package Information" dialog: a tree view with no model, filling the dialog through a
 * margin-free layout, at 360 by 420.
 */
#include "app/windows/package_form.h"

#include <QTreeView>
#include <QVBoxLayout>

namespace albor {

TFPackage::TFPackage(QWidget* parent) : QDialog(parent), TreeView1(new QTreeView(this)) {
    setObjectName(QStringLiteral("FPackage"));
    setWindowTitle(QStringLiteral("Package Information"));
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TreeView1);
    resize(360, 420);
}

}  // namespace albor
