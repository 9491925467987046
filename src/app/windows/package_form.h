#pragma once

#include <QDialog>

class QTreeView;

namespace albor {

// "Package Information": an empty tree view filling the window, shown first when the program
// is started with the argument "design". Esc closes it.
class TFPackage final : public QDialog {
    Q_OBJECT

  public:
    explicit TFPackage(QWidget* parent = nullptr);

  private:
    QTreeView* TreeView1;
};

}  // namespace albor
