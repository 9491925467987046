#pragma once

#include <QFrame>
#include <QHash>
#include <QSet>
#include <vector>

#include "generation/annex_catalogue.h"
#include "generation/generator_choices.h"
#include "generation/import_registry.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace albor {

// The generator panel `PnGerar` ("  Gerador de Arquivos"): the user's choices for a run, the
// list of generated files, the progress bars and the run's buttons. It keeps its own choices
// consistent (entity or fund box, the annual page only with the sixth bimester, the
// select-all boxes, the keys of the folder and bimester controls); what needs the database
// or the run belongs to the main window.
class GeneratorPanel final : public QFrame {
    Q_OBJECT

  public:
    // A box for every file and import of the catalogues, enabled when it is built: a box with
    // nothing behind it cannot be ticked.
    GeneratorPanel(const AnnexCatalogue& catalogue, const ImportCatalogue& imports,
                   QWidget* parent = nullptr);
    // Fills the entity list and selects its first entry.
    void setEntities(const QStringList& entries);
    void hideAnnualPage();
    // The choices as the controls show them now.
    GeneratorChoices choices() const;

    QRadioButton* RbEnt;    // "Entidade"
    QRadioButton* rbfundo;  // "Fundo"
    QGroupBox* GbEntidade;
    QComboBox* cbent;
    QGroupBox* GbFundo;
    QLineEdit* edfundo;
    QLabel* lblfundo;
    std::vector<QCheckBox*> importBoxes;  // Imp3 ... Imp26
    QCheckBox* CkAutTodos;
    QComboBox* bim_ref;
    QRadioButton* RBOriginal;   // "&Original"
    QRadioButton* RBRegeracao;  // "&Regeração"
    QLineEdit* edtLocal;
    QToolButton* pesp;
    QTabWidget* PcArquivos;
    QWidget* TsBimestral;
    QWidget* TsAnual;
    std::vector<QCheckBox*> bimonthlyBoxes;  // rbrecbbaas ... RBAnx42
    QCheckBox* CkBimTodos;
    std::vector<QCheckBox*> annualBoxes;  // CkAnx29 ... CkAnx37
    QCheckBox* CkAnualTodos;
    QTreeWidget* lstArqs;
    QProgressBar* p1;  // "Arquivo Atual"
    QProgressBar* p2;  // the run's progress
    QPushButton* gerar;
    QPushButton* verificar;
    QPushButton* pacote;
    QPushButton* fechar;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createControls(const AnnexCatalogue& catalogue, const ImportCatalogue& imports);
    std::vector<QCheckBox*> createFileBoxes(const std::vector<const AnnexEntry*>& entries,
                                            QWidget* page);
    void layOut();
    QWidget* createImportGroup();
    QWidget* createFilesGroup();
    QWidget* createFileListGroup();
    QWidget* createProgress();
    void connectHandlers();

    void RbEntClick();
    void rbfundoClick();
    void bim_refChange();
    // Sets every enabled box of the list to the state given.
    static void checkAll(const std::vector<QCheckBox*>& boxes, bool checked);
    bool moveFocusOnKey(QWidget* control, const QKeyEvent& key);

    QHash<const QCheckBox*, QString> keys_;
};

}  // namespace albor
