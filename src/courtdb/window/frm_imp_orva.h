#pragma once

#include <QDialog>
#include <QString>

#include "courtdb/orva_path.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace albor {
namespace ui {
class MessageService;
}

// The path window of "Import. Orva": shows and keeps the court database path of the year's
// entity in the program's settings file.
class TFrmImpOrva : public QDialog {
  public:
    struct Services {
        fb::Connection& Conexao;  // the year's database (CADCLI)
        ui::MessageService& messages;
        QString settingsFile = courtdb::programSettingsFile();
    };

    TFrmImpOrva(Services services, QWidget* parent = nullptr);

    QLineEdit* EdtCaminho;
    QToolButton* RzRapidFireButton1;  // browse
    QPushButton* RzBitBtn1;           // "Confirmar"
    QPushButton* RzBitBtn2;           // "Cancelar"

    void FormShow();
    void RzRapidFireButton1Click();
    void RzBitBtn1Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    Services s_;
    courtdb::OrvaKey key_;
    bool shown_ = false;
};

}  // namespace albor
