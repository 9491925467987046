// The main window's handlers that reach beyond the panel: the fund label, the exit and close
// buttons, the folder picker, the register buttons, a generation run with its file list and
// error logs, and errors raised inside a handler.

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "app/windows/file_list_widgets.h"
#include "app/windows/generator_panel.h"
#include "generation/output_files.h"
#include "support/scripted_generator.h"
#include "window_fixture.h"

namespace albor::test {
namespace {

using ui::Button;
using ui::Icon;

// The main-window tests need nothing beyond what WindowTest sets up.
class PrincipalTest : public WindowTest {};

TEST_F(PrincipalTest, LeavingTheFundEditShowsTheFundsShortName) {
    installation.yearDatabase().rows(
        "CADFUNDO", {"FUNDO", "NOMEABREVIADO", "NOMEFUNDO"},
        {{1, "FMS", "FUNDO MUNICIPAL DE SAÚDE"}, {2, "FUNDEB", "FUNDO DA EDUCAÇÃO BÁSICA"}});
    startedWindow();
    auto* edfundo = control<QLineEdit>("edfundo");
    auto* lblfundo = control<QLabel>("lblfundo");
    // The cases run in order and share one window, so each one starts from the label the case
    // before it left. "99" names no fund and clears the label. After "1" shows FMS, a blank or
    // empty code leaves FMS in place.
    const std::vector<std::pair<QString, QString>> cases{
        {"2", "FUNDEB"}, {"99", ""}, {"1", "FMS"}, {" ", "FMS"}, {"", "FMS"}};
    for (const auto& [typed, label] : cases) {
        edfundo->setText(typed);
        leave(edfundo);
        EXPECT_EQ(lblfundo->text(), label) << "typed '" << typed.toStdString() << "'";
    }
}

TEST_F(PrincipalTest, ATypedFundCodeIsOnlyEverAValue) {
    installation.yearDatabase().rows("CADFUNDO", {"FUNDO", "NOMEABREVIADO"}, {{1, "FMS"}});
    startedWindow();
    auto* edfundo = control<QLineEdit>("edfundo");
    // The quote and the letters must reach the lookup only as a value. The label clears and no
    // message box appears.
    edfundo->setText("1'");
    leave(edfundo);  // names no fund; no box with the engine's conversion error
    EXPECT_EQ(control<QLabel>("lblfundo")->text(), "");
    edfundo->setText("ABC");
    leave(edfundo);
    EXPECT_EQ(control<QLabel>("lblfundo")->text(), "");
}

TEST_F(PrincipalTest, ADatabaseErrorInAHandlerShowsTheHandlersBoxAndTheWindowGoesOn) {
    // Without CADFUNDO every fund lookup fails, so leaving the edit raises the structure error
    // inside the handler.
    installation.yearDatabase().connection().executeImmediate("DROP TABLE CADFUNDO");
    TFrmPrincipalalbor& window = startedWindow();
    const QString tableUnknown =
        "A Tabela \"CADFUNDO\" não foi encontrada no banco de dados !! \rAtualize a estrutura "
        "dos arquivos!!!\rComo: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da "
        "Base de Dados\" !!!\r\rCaso a atualização não resolver o problema, atualize a "
        "\"Definição das tabelas\"-\"TABDEF\" pelo atualizador automático ou pela internet no "
        "site \"www.exemplo.gov.br\" - \"Downloads\". ";
    click("SmGeraTXT");
    auto* edfundo = control<QLineEdit>("edfundo");
    edfundo->setText("1");
    // The box is expected on both attempts, which shows the window still handles the event after
    // the first error.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        messages.expect(
            {.title = "ERRO DE ESTRUTURA", .text = tableUnknown, .icon = Icon::Information});
        leave(edfundo);
        messages.verifyAllShown();
    }

    control<QComboBox>("bim_ref")->setCurrentIndex(5);
    // The checks that follow show the window still responds after the errors. Its annual "tick
    // all" box sets the expected set of annual files, and fechar still hides the panel.
    click("CkAnualTodos");
    EXPECT_EQ(window.panel().choices().files,
              QSet<QString>({"29", "30", "31", "32", "33", "35", "36", "37"}))
        << "the window goes on: every annual box is ticked";
    click("fechar");
    EXPECT_TRUE(window.panel().isHidden());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(PrincipalTest, FecharHidesThePanelFirstAndThenClosesTheWindow) {
    TFrmPrincipalalbor& window = makeWindow();
    window.show();
    click("SmGeraTXT");
    // A second click on SmGeraTXT leaves the panel open, as the next check shows.
    click("SmGeraTXT");
    EXPECT_FALSE(window.panel().isHidden());

    click("fechar");
    EXPECT_TRUE(window.panel().isHidden());
    EXPECT_TRUE(window.isVisible());
    // The first fechar only hides the panel and the second closes the window. Closing the window
    // ends nothing, so endings stays empty.
    click("fechar");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(endings.empty());
}

TEST_F(PrincipalTest, TheExitButtonHidesThePanelOrAsksBeforeEndingTheProgram) {
    TFrmPrincipalalbor& window = makeWindow();
    window.show();
    click("SmGeraTXT");
    click("SpeedButton1");
    EXPECT_TRUE(window.panel().isHidden());

    // The question is asked only once the panel is hidden. No keeps the program running and Yes
    // records one ending, with EXIT_SUCCESS.
    for (Button answer : {Button::No, Button::Yes}) {
        messages.expect({.title = "Atenção",
                         .text = "Deseja Finalizar o Módulo TCE/QZ?",
                         .icon = Icon::Question,
                         .answer = answer,
                         .buttons = std::vector{Button::Yes, Button::No},
                         .defaultButton = Button::No});
        click("SpeedButton1");
    }
    EXPECT_EQ(endings, std::vector<int>{EXIT_SUCCESS});
}

TEST_F(PrincipalTest, TheFolderPickerSetsTheFolderWithItsSeparator) {
    makeWindow();
    auto* edtLocal = control<QLineEdit>("edtLocal");
    const QString title = "Selecione a Pasta onde os Arquivos Serão Gerados";
    messages.expectFolderPick(title, "/home/contas/TCE");
    click("pesp");
    EXPECT_EQ(edtLocal->text(), "/home/contas/TCE" + QString(QDir::separator()));

    // A cancelled pick leaves the folder chosen before unchanged.
    messages.expectFolderPick(title, std::nullopt);
    click("pesp");
    EXPECT_EQ(edtLocal->text(), "/home/contas/TCE" + QString(QDir::separator()));
    // Reached with Tab, so that a folder is chosen without a mouse.
    EXPECT_TRUE(control<QToolButton>("pesp")->focusPolicy() & Qt::TabFocus);
}

TEST_F(PrincipalTest, ARegisterButtonIsEnabledOnlyWithItsWindow) {
    std::vector<const char*> opened;
    PrincipalServices with = services();
    with.registers.fundos = [&](TFrmPrincipalalbor&) { opened.push_back("fundos"); };
    with.registers.modelo23 = [&](TFrmPrincipalalbor&) { opened.push_back("modelo23"); };
    makeWindow(std::move(with));

    // Only SmGeraTXT and the buttons given a register service are enabled. The captions are
    // compared with their spaces as they stand.
    const std::vector<std::pair<const char*, bool>> buttons{
        {"SmGeraTXT", true},    {"BTNREC", false},     {"BtnObra", false},
        {"BtnDeducao", false},  {"BtnImporta", false}, {"SbUnid", false},
        {"SpeedButton2", true}, {"BTNENT", false},     {"sbmod23", true}};
    for (const auto& [name, enabled] : buttons)
        EXPECT_EQ(control<QToolButton>(name)->isEnabled(), enabled) << name;
    EXPECT_EQ(control<QToolButton>("SpeedButton2")->text(), "Fundos");
    EXPECT_EQ(control<QToolButton>("BTNENT")->text(), "Entidades          ");

    click("SpeedButton2");
    click("sbmod23");
    EXPECT_EQ(opened, (std::vector<const char*>{"fundos", "modelo23"}));
}

TEST_F(PrincipalTest, CadObrasDropsDownTheFourWorksRegisters) {
    std::vector<QString> opened;
    PrincipalServices with = services();
    with.registers.cadObra = [&](TFrmPrincipalalbor&) { opened.push_back("TFrmCadObra"); };
    with.registers.contratoObra = [&](TFrmPrincipalalbor&) {
        opened.push_back("TFrmContratoObra");
    };
    with.registers.acompObra = [&](TFrmPrincipalalbor&) { opened.push_back("TFrmAcompObra"); };
    with.registers.aditObra = [&](TFrmPrincipalalbor&) { opened.push_back("TFrmAditObra"); };
    TFrmPrincipalalbor& window = makeWindow(std::move(with));
    window.show();
    auto* button = control<QToolButton>("BtnObra");
    EXPECT_TRUE(button->isEnabled());

    for (int item = 0; item < 4; ++item) {
        QStringList captions;
        QPoint shownAt;
        // The menu runs its own loop: it is answered once it is up.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            shownAt = menu->pos();
            for (QAction* action : menu->actions())
                captions << action->text();
            menu->actions().at(item)->trigger();
            menu->close();
        });
        button->click();
        EXPECT_EQ(captions,
                  (QStringList{"01 - Cadastro da Obra", "02 - Contrato de Obras",
                               "03 - Acompanhamento das Obras", "04 - Aditivos da Obra"}));
        // The menu drops down from the button's lower-left corner, in global coordinates.
        EXPECT_EQ(shownAt, button->mapToGlobal(QPoint(0, button->height())));
    }
    EXPECT_EQ(opened, (std::vector<QString>{"TFrmCadObra", "TFrmContratoObra", "TFrmAcompObra",
                                            "TFrmAditObra"}));
}

// Two stand-in generators writing real files (header and trailer) through the run's output
// files: REC logs one field problem, DES none. REC also notes what the window looked like while it
// ran.
class GenerationTest : public PrincipalTest {
  protected:
    // Each default is the opposite of the value the run is expected to see, so the checks fail if
    // REC never runs.
    struct Seen {
        bool gerarEnabled = true;
        bool recBoxEnabled = true;
        bool bimesterEnabled = true;
        bool annualBoxEnabled = false;
    };

    PrincipalServices withGenerators() {
        PrincipalServices with = services();
        with.catalogue = scriptedCatalogue({
            {"REC",
             [this](AnnexFile& f) {
                 // This records the controls' state while the run is in progress, before they are
                 // unlocked again.
                 seen = {control<QPushButton>("gerar")->isEnabled(),
                         control<QWidget>("rbrecbbaas")->isEnabled(),
                         control<QWidget>("bim_ref")->isEnabled(),
                         control<QWidget>("CkAnx29")->isEnabled()};
                 // One logged field problem is enough to mark REC as generated with errors and to
                 // give it an error log.
                 f.log("1", "", "CODIGO DA RECEITA", CampoVazio);
             }},
            {"DES", [](AnnexFile&) {}},
            {"29", [](AnnexFile&) {}},
        });
        return with;
    }

    // Generates REC and DES of the second bimester for entity 1 into the target folder.
    TFrmPrincipalalbor& runRecAndDes() {
        // This row supplies the entity name and COD_TCE "0101" that the header uses and that
        // runInputs reports.
        installation.yearDatabase().insert(
            "TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA"}, {"COD_TCE", "0101"}});
        TFrmPrincipalalbor& window = startedWindow(withGenerators());
        click("SmGeraTXT");
        control<QComboBox>("cbent")->setCurrentIndex(1);
        // Index 1 is the second bimester. With the year 2012 this gives names such as
        // REC0212S.TXT, made of 02 and 12.
        control<QComboBox>("bim_ref")->setCurrentIndex(1);
        control<QLineEdit>("edtLocal")->setText(target.path() + '/');
        click("rbrecbbaas");
        click("rbdesbbaas");
        // The summary lists DES before REC, in the order the catalogue runs them.
        messages.expect({.title = "ERRO",
                         .text =
                             "Arquivos Gerados com Erro!\r\rDES0212S.TXT: gerado\rREC0212S.TXT: "
                             "gerado com erros (veja o log de erros)",
                         .icon = Icon::Error});
        click("gerar");
        messages.verifyAllShown();
        return window;
    }

    QTreeWidgetItem* row(int index) { return control<QTreeWidget>("lstArqs")->topLevelItem(index); }

    void doubleClick(int index) {
        auto* list = control<QTreeWidget>("lstArqs");
        // The handler acts on the selected row, so the row is selected before the signal is sent.
        list->setCurrentItem(row(index));
        emit list->itemDoubleClicked(row(index), 0);
    }

    QTemporaryDir target;
    Seen seen;
};

// Each file has two lines: these generators write no detail records, so only the header and the
// trailer are written. The progress bar ends at 2 of 2, one step per file.
TEST_F(GenerationTest, GerarRunsTheTickedFilesAndTheListShowsEachFilesOutcome) {
    TFrmPrincipalalbor& window = runRecAndDes();

    EXPECT_EQ(window.runInputs().empresa, "1");
    EXPECT_EQ(window.runInputs().codorgao, "0101");
    EXPECT_FALSE(seen.gerarEnabled);
    EXPECT_FALSE(seen.recBoxEnabled);
    EXPECT_FALSE(seen.bimesterEnabled);
    EXPECT_TRUE(seen.annualBoxEnabled) << "only the listed controls are locked";
    EXPECT_TRUE(control<QPushButton>("gerar")->isEnabled());
    EXPECT_TRUE(control<QWidget>("rbrecbbaas")->isEnabled());
    // rblicbbaa was disabled before the run, and unlocking after the run does not enable it.
    EXPECT_FALSE(control<QWidget>("rblicbbaa")->isEnabled()) << "unlocking keeps it disabled";
    EXPECT_EQ(control<QProgressBar>("p2")->maximum(), 2);
    EXPECT_EQ(control<QProgressBar>("p2")->value(), 2);

    ASSERT_EQ(control<QTreeWidget>("lstArqs")->topLevelItemCount(), 2);
    const QString today = QDate::currentDate().toString("dd/MM/yyyy");
    const struct {
        QString caption, lines, date, size;
        FileState state;
    } expected[] = {{"DES0212S.TXT", "2", today, "0 Kb", FileState::Generated},
                    {"REC0212S.TXT", "2", today, "0 Kb", FileState::CreatedWithErrors}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(row(i)->text(0), expected[i].caption);
        EXPECT_EQ(row(i)->text(1), expected[i].lines);
        EXPECT_EQ(row(i)->text(2), expected[i].date);
        EXPECT_EQ(row(i)->text(3), expected[i].size);
        EXPECT_EQ(rowState(row(i)), expected[i].state);
    }
}

TEST_F(GenerationTest, DoubleClickingAFilesRowOpensItsErrorLog) {
    TFrmPrincipalalbor& window = runRecAndDes();

    doubleClick(1);
    EXPECT_EQ(openedFiles, std::vector<QString>{target.path() + "/log_erro_REC0212S.dat"});

    messages.expect(
        {.title = "Erro", .text = "Arquivo de Log não Encontrado!", .icon = Icon::Warning});
    // DES logged nothing, so it has no log file. A warning box appears and nothing is opened.
    doubleClick(0);
    EXPECT_EQ(openedFiles.size(), 1u);

    control<QTreeWidget>("lstArqs")->clearSelection();
    // The handler is called directly with no row selected and opens nothing.
    window.lstArqsDblClick();
    EXPECT_EQ(openedFiles.size(), 1u) << "no row selected: nothing happens";
}

// With the generator panel open the window fits a 1366×768 screen (room left for the title
// bar and a task bar), and keeps its size whatever the user chooses.
TEST_F(PrincipalTest, WithThePanelOpenTheWindowFitsTheScreenAndKeepsItsSize) {
    installation.yearDatabase().rows(
        "CADFUNDO", {"FUNDO", "NOMEABREVIADO", "NOMEFUNDO"},
        {{1, "FUNDO MUNICIPAL DOS DIREITOS DA CRIANÇA E DO ADOLESCENTE", "F"}});
    installation.yearDatabase().insert(
        "TABEMPRESA", {{"EMPRESA", 2}, {"NOME", QString(80, 'N')}, {"COD_TCE", "0202"}});
    TFrmPrincipalalbor& window = startedWindow();
    click("SmGeraTXT");
    QCoreApplication::processEvents();
    // 80 pixels of the 768 are left for the title bar and a task bar.
    const QSize screen(1366, 768 - 80);
    EXPECT_LE(window.minimumSizeHint().width(), screen.width());
    EXPECT_LE(window.minimumSizeHint().height(), screen.height());
    EXPECT_LE(window.sizeHint().width(), screen.width());
    EXPECT_LE(window.sizeHint().height(), screen.height());
    EXPECT_LE(window.width(), 1280);
    EXPECT_LE(window.height(), 720);

    const QSize before = window.size();
    click("rbfundo");
    control<QLineEdit>("edfundo")->setText("1");
    leave(control<QLineEdit>("edfundo"));
    QCoreApplication::processEvents();
    // Showing the long fund name must not change the window's size.
    EXPECT_EQ(window.size(), before) << "choosing a fund moves nothing";
    EXPECT_LE(window.minimumSizeHint().width(), screen.width());
}

}  // namespace
}  // namespace albor::test
