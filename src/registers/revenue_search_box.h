#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <vector>

namespace albor {

// The "Consulta Receita" box of the revenue windows: an upper-case edit, a search button and
// one radio button per field the text can be looked up in (the first one checked).
class RevenueSearchBox : public QGroupBox {
    Q_OBJECT

  public:
    struct Mode {
        QString caption;
        QString field;
    };

    RevenueSearchBox(std::vector<Mode> modes, QWidget* parent);

    QLineEdit* MaskEdit1;
    QToolButton* pesquisar;
    std::vector<QRadioButton*> options;

    // The field of the checked radio button.
    QString field() const;
    int modeIndex() const;

  signals:
    // The search button, or Enter in the edit (the focus stays there).
    void searchRequested();
    void modeChosen(int index);

  private:
    std::vector<Mode> modes_;
};

}  // namespace albor
