#pragma once

#include <QFrame>

class QToolButton;
class QVBoxLayout;

namespace albor {

// The main window's left bar: the groups "Exportar Arquivos", "Parâmetros" and "Anexos" with
// their buttons.
class LeftBar final : public QFrame {
    Q_OBJECT

  public:
    explicit LeftBar(QWidget* parent = nullptr);

    QToolButton* SmGeraTXT;     // "Gerador  Arq.    "
    QToolButton* BTNREC;        // "Classif. Receita"
    QToolButton* BtnObra;       // "Cad. Obras"
    QToolButton* BtnDeducao;    // "Rec. Dedução"
    QToolButton* BtnImporta;    // "Import. Orva"
    QToolButton* SbUnid;        // "Unidade Orçam."
    QToolButton* SpeedButton2;  // "Fundos"
    QToolButton* BTNENT;        // "Entidades          "
    QToolButton* sbmod23;       // " Modelo 23"

  private:
    void addGroup(const QString& caption);
    QToolButton* addButton(const char* name, const QString& caption);

    QVBoxLayout* layout_;
};

}  // namespace albor
