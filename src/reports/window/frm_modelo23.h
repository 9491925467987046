#pragma once

#include <QDialog>
#include <functional>

#include "reports/report_page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace albor::fb {
class Connection;
}
namespace albor::ui {
class MessageService;
}

namespace albor {

// The Modelo 23 window: the entity (or all of them), the date up to which payments and
// cancellations count and the zero-amount filter; "&Confirmar" builds the report and shows
// it, and may be pressed again with other choices.
class TFrmModelo23 : public QDialog {
  public:
    struct Services {
        fb::Connection& Conexao;  // the year's database
        ui::MessageService& messages;
        std::function<void(const reports::ReportPages&, QWidget*)> showReport;
    };

    TFrmModelo23(Services services, QWidget* parent = nullptr);

    QComboBox* cbent;
    QLineEdit* DATAE2;
    QToolButton* calendarButton;
    QCheckBox* CkValor;
    QPushButton* btnok;
    QPushButton* btncancel;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormShow();
    void btnokClick();
    void DATAE2KeyDown(int key);
    void pickDate();

    Services s_;
    QString Exercicio;
    bool shown_ = false;
};

}  // namespace albor
