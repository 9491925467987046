#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

#include "app/windows/register_windows.h"
#include "app/windows/text_editor.h"
#include "app/windows/text_window.h"
#include "data/base_dados.h"
#include "generation/annex_catalogue.h"
#include "generation/generation_run.h"
#include "installation/installation.h"
#include "platform/ui/qt/aguarde_vista.h"

class QLabel;
class QToolButton;

namespace albor {

class GeneratorPanel;
class LeftBar;
class RunView;

// What the main window works with besides its own controls.
struct PrincipalServices {
    ui::MessageService& messages;
    // The annex files and the imports there are; the boxes of those not built cannot be ticked.
    AnnexCatalogue catalogue = AnnexCatalogue({});
    ImportCatalogue imports = ImportCatalogue({});
    // The checks the imports need before a run starts; false refuses the run. Without one the
    // run makes the court database's checks.
    std::function<bool(const GeneratorChoices&, RunInputs&)> importPrechecks = {};
    RegisterWindows registers = {};
    // Ends the program with the status given.
    std::function<void(int)> endProgram = [](int status) { QCoreApplication::exit(status); };
    // Shows an error log to the user: in a window of the program, each entry beside the line of
    // the annex file it names.
    std::function<void(const QString&)> openTextFile = showErrorLogWindow;
    // Shows a text the user may copy: what "Verificar Arquivos" found.
    std::function<void(const QString& title, const QString& text)> showText = showTextWindow;
    // The running program's file, whose date the caption shows.
    QString programFile = QCoreApplication::applicationFilePath();
};

// The main window, a frame: the left bar of buttons, the banner with the exit button and the
// generator panel, where the runs show themselves (RunView). It owns the installation (both
// database connections and the court revenue table of the runs).
class TFrmPrincipalalbor final : public QMainWindow {
    Q_OBJECT

  public:
    explicit TFrmPrincipalalbor(PrincipalServices services, QWidget* parent = nullptr);
    ~TFrmPrincipalalbor() override;

    // When the window is first shown: the court revenue table file, both connections, the
    // entity list and the application title. False when the program ends. A failure to
    // attach the year's database raises its error.
    bool FormShow();

    Installation& installation() { return installation_; }
    GeneratorPanel& panel() { return *panel_; }
    // The inputs of the last generation run.
    const RunInputs& runInputs() const { return run_.inputs(); }

    // The handlers, also reachable from the buttons.
    void SmGeraTXTClick();
    void SpeedButton1Click();
    void fecharClick();
    void pespClick();
    void edfundoExit();
    void gerarClick();
    void lstArqsDblClick();
    void verificarClick();
    void pacoteClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* createBanner();
    void connectHandlers();
    void connectRegisterButton(QToolButton* button, const WindowOpener& opener);
    void enableRegisterButtons();
    void BtnObraClick();
    void BTNRECClick();
    void openRegister(const WindowOpener& opener);

    PrincipalServices services_;
    Installation installation_;
    TDM DM_;  // the shared data module, bound to the year's connection
    ui::QtWaitWindow aguarde_;
    LeftBar* leftBar_;
    GeneratorPanel* panel_;
    std::unique_ptr<RunView> runView_;
    GenerationRun run_;
    QLabel* vr_;
    QLabel* Exerc_;
    QToolButton* SpeedButton1;
    bool running_ = false;
};

}  // namespace albor
