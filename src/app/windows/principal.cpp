/*
 * Builds the main window and routes the clicks of its left bar, banner and generator panel to
 * handlers, each wrapped by guardedSlot so that an error reaches the application-wide handler.
 * Members are built in declaration order: services_ first, then installation_ from its messages
 * and endProgram, DM_ on the installation's connection, and run_ from the installation, the
 * RunView and the data module, so that order in the header must be kept. FormShow connects and
 * fills the entity list; gerarClick hands the panel's choices to run_ while running_ is set, and
 * closeEvent reads running_ to turn a close into a stop request. pacoteClick and lstArqsDblClick
 * work from the inputs of the last run.
 */
#include "app/windows/principal.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <csignal>

#include "app/windows/build_info.h"
#include "app/windows/entity_list.h"
#include "app/windows/file_list_widgets.h"
#include "app/windows/fund_name.h"
#include "app/windows/generator_panel.h"
#include "app/windows/guarded_slot.h"
#include "app/windows/left_bar.h"
#include "app/windows/run_view.h"
#include "courtdb/import_prechecks.h"
#include "errors/exception_handler.h"
#include "generation/annex_verification.h"
#include "generation/delivery_package.h"
#include "generation/output_files.h"
#include "platform/process/termination.h"
#include "platform/ui/message_service.h"

namespace albor {

// The RunView gets the eight left-bar buttons that open register windows, every one except
// SmGeraTXT, to lock during a run; run_ is given *runView_ three times, once for each interface
// RunView implements.
TFrmPrincipalalbor::TFrmPrincipalalbor(PrincipalServices services, QWidget* parent)
    : QMainWindow(parent),
      services_(std::move(services)),
      installation_(services_.messages, services_.endProgram),
      DM_(installation_.Conexao),
      leftBar_(new LeftBar(this)),
      panel_(new GeneratorPanel(services_.catalogue, services_.imports, this)),
      runView_(std::make_unique<RunView>(
          *panel_, std::vector<QWidget*>{leftBar_->BtnDeducao, leftBar_->BTNENT, leftBar_->BTNREC,
                                         leftBar_->BtnObra, leftBar_->BtnImporta, leftBar_->SbUnid,
                                         leftBar_->SpeedButton2, leftBar_->sbmod23})),
      run_({installation_, services_.catalogue, services_.messages, *runView_, *runView_, *runView_,
            &QDateTime::currentDateTime, this, &DM_, &aguarde_},
           services_.imports),
      vr_(new QLabel(this)),
      Exerc_(new QLabel(this)),
      SpeedButton1(new QToolButton(this)) {
    setObjectName(QStringLiteral("FrmPrincipalalbor"));
    const QString caption = captionWithFileDate(services_.programFile);
    // When captionWithFileDate returns an empty string, the fixed title is used instead.
    setWindowTitle(caption.isEmpty() ? QStringLiteral("VORM 8.0 - MODULO TCE - QZ") : caption);
    vr_->setText(QStringLiteral("Versão: ") + GetBuildInfo());
    // A precheck given in services_ replaces the court database's checks; without one, they are
    // built from the installation, the data module, the messages and the import catalogue.
    run_.setImportPrechecks(services_.importPrechecks
                                ? services_.importPrechecks
                                : courtdb::importPrechecks(
                                      {installation_, DM_, services_.messages, services_.imports}));

    auto* body = new QHBoxLayout;
    body->addWidget(leftBar_);
    body->addWidget(panel_, 1);
    body->addStretch(0);  // keeps the left bar on the left while the panel is closed
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(createBanner());
    layout->addLayout(body, 1);
    setCentralWidget(central);
    resize(1280, 720);

    // A register button whose opener is empty is disabled here and stays so, since nothing below
    // enables it again.
    enableRegisterButtons();
    connectHandlers();
}

TFrmPrincipalalbor::~TFrmPrincipalalbor() = default;

QWidget* TFrmPrincipalalbor::createBanner() {
    auto* banner = new QFrame(this);
    banner->setObjectName(QStringLiteral("PnTopo"));
    // The style sheet is scoped by the object name PnTopo, so only the banner and the labels and
    // buttons inside it take the dark background and white text.
    banner->setStyleSheet(
        QStringLiteral("#PnTopo { background-color: #1f3a60; } #PnTopo QLabel, #PnTopo QToolButton "
                       "{ color: white; } #PnTopo QToolButton:hover { background-color: #2f5a8f; "
                       "border: 1px solid #8fa9c9; }"));
    auto* title = new QLabel(QStringLiteral("VORM 8.0 - MÓDULO TCE/QZ"), banner);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 4);
    title->setFont(font);
    vr_->setObjectName(QStringLiteral("vr"));
    Exerc_->setObjectName(QStringLiteral("Exerc"));
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Sair"));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Like the left bar's buttons, "Sair" takes no focus, so clicking it does not move focus out
    // of the field being typed in (such as edfundo, whose focus-out looks up the fund name).
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setAutoRaise(true);
    auto* layout = new QHBoxLayout(banner);
    layout->addWidget(title);
    layout->addStretch();
    layout->addWidget(Exerc_);
    layout->addSpacing(16);
    layout->addWidget(vr_);
    layout->addSpacing(16);
    layout->addWidget(SpeedButton1);
    return banner;
}

void TFrmPrincipalalbor::connectHandlers() {
    // Each handler runs inside guardedSlot, so an exception it throws goes to the application-wide
    // handler instead of unwinding into Qt's event loop.
    connect(leftBar_->SmGeraTXT, &QToolButton::clicked, this,
            guardedSlot([this] { SmGeraTXTClick(); }));
    connect(SpeedButton1, &QToolButton::clicked, this,
            guardedSlot([this] { SpeedButton1Click(); }));
    connect(panel_->fechar, &QPushButton::clicked, this, guardedSlot([this] { fecharClick(); }));
    connect(panel_->gerar, &QPushButton::clicked, this, guardedSlot([this] { gerarClick(); }));
    connect(panel_->pesp, &QToolButton::clicked, this, guardedSlot([this] { pespClick(); }));
    connect(panel_->verificar, &QPushButton::clicked, this,
            guardedSlot([this] { verificarClick(); }));
    connect(panel_->pacote, &QPushButton::clicked, this, guardedSlot([this] { pacoteClick(); }));
    connect(panel_->lstArqs, &QTreeWidget::itemDoubleClicked, this,
            guardedSlot([this] { lstArqsDblClick(); }));
    connect(leftBar_->BTNREC, &QToolButton::clicked, this, guardedSlot([this] { BTNRECClick(); }));
    connect(leftBar_->BtnObra, &QToolButton::clicked, this,
            guardedSlot([this] { BtnObraClick(); }));
    // The openers are held by reference inside services_.registers, a member of the window, and
    // each connection's context is the window, so the references are used only while the window
    // exists.
    const RegisterWindows& r = services_.registers;
    connectRegisterButton(leftBar_->BtnDeducao, r.deducao);
    connectRegisterButton(leftBar_->BtnImporta, r.impOrva);
    connectRegisterButton(leftBar_->SbUnid, r.unidadeOrcam);
    connectRegisterButton(leftBar_->SpeedButton2, r.fundos);
    connectRegisterButton(leftBar_->BTNENT, r.entidade);
    connectRegisterButton(leftBar_->sbmod23, r.modelo23);
    // The fund code's focus-out is caught in eventFilter, which calls edfundoExit.
    panel_->edfundo->installEventFilter(this);
}

void TFrmPrincipalalbor::connectRegisterButton(QToolButton* button, const WindowOpener& opener) {
    connect(button, &QToolButton::clicked, this,
            guardedSlot([this, &opener] { openRegister(opener); }));
}

void TFrmPrincipalalbor::enableRegisterButtons() {
    const RegisterWindows& r = services_.registers;
    leftBar_->BTNREC->setEnabled(bool(r.classRec));
    leftBar_->BtnDeducao->setEnabled(bool(r.deducao));
    leftBar_->BtnImporta->setEnabled(bool(r.impOrva));
    leftBar_->SbUnid->setEnabled(bool(r.unidadeOrcam));
    leftBar_->SpeedButton2->setEnabled(bool(r.fundos));
    leftBar_->BTNENT->setEnabled(bool(r.entidade));
    // "Cad. Obras" opens a menu rather than a window, so it is enabled when any of its four
    // entries has an opener; BtnObraClick disables the entries that have none.
    leftBar_->BtnObra->setEnabled(r.cadObra || r.contratoObra || r.acompObra || r.aditObra);
    leftBar_->sbmod23->setEnabled(bool(r.modelo23));
}

// A database that cannot be opened (another copy of the program holds it, the file is gone) is
// told by the error handler, and the program ends: nothing works without it.
bool TFrmPrincipalalbor::FormShow() {
    // failed starts true and is cleared only when connectAtShow returns without throwing; guarded
    // reports a thrown error, after which failed is still true and connected still false, so the
    // program is ended and FormShow also returns false.
    bool connected = false;
    bool failed = true;
    guarded([&] {
        connected = installation_.connectAtShow(QGuiApplication::applicationDisplayName());
        failed = false;
    });
    if (failed)
        services_.endProgram(EXIT_FAILURE);
    // connectAtShow returned false without an error: nothing is filled in and the caller is told
    // the program ends.
    if (!connected)
        return false;
    Exerc_->setText(installation_.Exerc());
    panel_->setEntities(entityEntries(installation_.Conexao));
    // The display name is changed only after connecting, so connectAtShow received the one in
    // force before, e.g. this then becomes "TCE/QZ (Vrs: " followed by the build info and ")".
    QGuiApplication::setApplicationDisplayName(QStringLiteral("TCE/QZ (Vrs: ") + GetBuildInfo() +
                                               u')');
    panel_->hideAnnualPage();
    return true;
}

void TFrmPrincipalalbor::SmGeraTXTClick() {
    if (panel_->isHidden())
        panel_->show();
}

void TFrmPrincipalalbor::SpeedButton1Click() {
    // "Sair" works in two steps: with the panel shown it only hides it; with the panel hidden it
    // asks, defaulting to No, and ends the program with success only on Yes.
    if (!panel_->isHidden()) {
        panel_->hide();
        return;
    }
    const ui::Button answer =
        services_.messages.show({QStringLiteral("Atenção"),
                                 QStringLiteral("Deseja Finalizar o Módulo TCE/QZ?"),
                                 ui::Icon::Question,
                                 {ui::Button::Yes, ui::Button::No},
                                 ui::Button::No});
    if (answer == ui::Button::Yes)
        services_.endProgram(EXIT_SUCCESS);
}

void TFrmPrincipalalbor::fecharClick() {
    // With the panel hidden, the window is closed instead, which passes through closeEvent.
    if (!panel_->isHidden())
        panel_->hide();
    else
        close();
}

void TFrmPrincipalalbor::pespClick() {
    const auto folder = services_.messages.pickFolder(
        QStringLiteral("Selecione a Pasta onde os Arquivos Serão Gerados"));
    if (folder)
        panel_->edtLocal->setText(*folder + QDir::separator());
}

// Checks the annex files of the panel's folder, or of one the user picks, against the court's
// layouts, whoever made them.
void TFrmPrincipalalbor::verificarClick() {
    QString folder = panel_->edtLocal->text();
    // A blank folder field makes the user pick one; cancelling returns without checking anything.
    if (folder.trimmed().isEmpty()) {
        const auto picked = services_.messages.pickFolder(
            QStringLiteral("Selecione a Pasta dos Arquivos a Verificar"));
        if (!picked)
            return;
        folder = *picked;
    }
    QString text;
    // The verdicts' texts are joined in the order verifyAnnexFolder returns them.
    for (const FileVerdict& verdict : verifyAnnexFolder(services_.catalogue, folder))
        text += verdictText(verdict);
    // Empty text means no verdict produced any text, reported as no annex file in the folder.
    if (text.isEmpty())
        text =
            QStringLiteral("Nenhum arquivo de anexo na pasta ") + QDir::toNativeSeparators(folder);
    services_.showText(QStringLiteral("Verificação dos Arquivos"), text);
}

// The delivery package of the files the last run completed, with its manifest; a file with
// problems of layout goes in only when the user says so.
void TFrmPrincipalalbor::pacoteClick() {
    // The package is built from the last run's inputs, not from the panel's current choices, and
    // its files are looked for in that run's folder rather than in edtLocal.
    const RunInputs& inputs = run_.inputs();
    QStringList paths;
    for (int i = 0; i < panel_->lstArqs->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = panel_->lstArqs->topLevelItem(i);
        const FileState state = rowState(row);
        // Only rows that reached Generated or CreatedWithErrors go in; rows still being filled or
        // failed with data problems are left out. Column 0 holds the file name.
        if (state == FileState::Generated || state == FileState::CreatedWithErrors)
            paths << QDir(inputs.folder).filePath(row->text(0));
    }
    // An empty list, or one with no completed row, gets a warning and no package.
    if (paths.isEmpty()) {
        services_.messages.show({QStringLiteral("Atenção"),
                                 QStringLiteral("Gere os arquivos antes de gerar o pacote!!!"),
                                 ui::Icon::Warning});
        return;
    }
    const std::vector<PackedFile> files = packedFiles(services_.catalogue, paths);
    QStringList withProblems;
    // Each file whose verdict is not clean adds one line, e.g. a file with three problems gives
    // "<name>: 3 problema(s)".
    for (const PackedFile& f : files)
        if (!f.verdict.clean())
            withProblems << QStringLiteral("%1: %2 problema(s)")
                                .arg(f.verdict.fileName)
                                .arg(f.verdict.problems.size());
    // The question is asked only when some file has problems; its default is No, and any answer
    // but Yes cancels the package.
    if (!withProblems.isEmpty() &&
        services_.messages.show(
            {QStringLiteral("Atenção"),
             QStringLiteral("Arquivos com problemas de leiaute:\r") + withProblems.join(u'\r') +
                 QStringLiteral("\rO TCE/QZ pode recusá-los. Gerar o pacote assim mesmo?"),
             ui::Icon::Question,
             {ui::Button::Yes, ui::Button::No},
             ui::Button::No}) != ui::Button::Yes)
        return;
    // The package's information comes from the last run's inputs plus the current time and the
    // build info, and its file name is derived from it inside the run's folder.
    const PackageInfo info{inputs.codorgao, inputs.nomeorgao, inputs.ANO,
                           inputs.bim,      inputs.tipo,      QDateTime::currentDateTime(),
                           GetBuildInfo()};
    const QString zip = QDir(inputs.folder).filePath(packageFileName(info));
    writeDeliveryPackage(zip, info, files);
    // This confirmation appears only when writeDeliveryPackage returns; an exception from it goes
    // to the guarded slot's handler instead.
    services_.messages.show({QStringLiteral("Atenção"),
                             QStringLiteral("Pacote gravado em ") + QDir::toNativeSeparators(zip),
                             ui::Icon::Information});
}

void TFrmPrincipalalbor::edfundoExit() {
    const QString fundo = panel_->edfundo->text();
    // A blank fund code leaves the fund label as it was.
    if (!fundo.trimmed().isEmpty())
        panel_->lblfundo->setText(fundShortName(installation_.Conexao, fundo));
}

void TFrmPrincipalalbor::gerarClick() {
    // Done's destructor resets running_ on every way out of gerarClick, normal return or
    // exception, so closeEvent sees false once the run is over.
    running_ = true;
    const struct Done {
        bool& running;
        ~Done() { running = false; }
    } done{running_};
    // The run processes pending events while it works, so closeEvent can be called while this call
    // is still running.
    run_.gerarClick(panel_->choices());
}

// Closed during a run, the window asks the run to stop at its next record (the file being
// written is given up, the delivery already there kept) and the program ends once it has.
void TFrmPrincipalalbor::closeEvent(QCloseEvent* event) {
    if (!running_) {
        QMainWindow::closeEvent(event);
        return;
    }
    // The close is ignored so the window stays while the run reaches its stop; the program is then
    // ended through endProgram.
    event->ignore();
    process::requestStop(SIGTERM);
    services_.endProgram(EXIT_SUCCESS);
}

void TFrmPrincipalalbor::lstArqsDblClick() {
    const QList<QTreeWidgetItem*> selected = panel_->lstArqs->selectedItems();
    if (selected.isEmpty())
        return;
    const RunInputs& inputs = run_.inputs();
    // The log is found from the selected row's file name, the catalogue, the last run's inputs and
    // the panel's folder; an empty optional ends silently, while an empty path means the log was
    // expected and is not there.
    const auto log = errorLogForRow(selected.first()->text(0), services_.catalogue, inputs,
                                    panel_->edtLocal->text());
    if (!log)
        return;
    if (log->isEmpty()) {
        services_.messages.show({QStringLiteral("Erro"),
                                 QStringLiteral("Arquivo de Log não Encontrado!"),
                                 ui::Icon::Warning});
        return;
    }
    services_.openTextFile(*log);
}

void TFrmPrincipalalbor::BTNRECClick() {
    // The court revenue table is reloaded on every click, before the register window opens.
    installation_.reloadCourtRevenueTable();
    openRegister(services_.registers.classRec);
}

void TFrmPrincipalalbor::BtnObraClick() {
    const RegisterWindows& r = services_.registers;
    QMenu menu(this);
    // Each entry pairs a caption with a pointer to its opener in services_.registers; the lambdas
    // copy the pointer, not the opener.
    const std::pair<const char*, const WindowOpener*> entries[] = {
        {"01 - Cadastro da Obra", &r.cadObra},
        {"02 - Contrato de Obras", &r.contratoObra},
        {"03 - Acompanhamento das Obras", &r.acompObra},
        {"04 - Aditivos da Obra", &r.aditObra},
    };
    for (const auto& [caption, opener] : entries) {
        QAction* action = menu.addAction(QString::fromUtf8(caption));
        action->setEnabled(bool(*opener));
        connect(action, &QAction::triggered, this,
                guardedSlot([this, opener] { openRegister(*opener); }));
    }
    QToolButton* button = leftBar_->BtnObra;
    // The menu opens under the button's lower left corner; exec blocks until an entry is chosen or
    // the menu is dismissed, and a chosen entry's window opens before the menu on the stack is
    // destroyed.
    menu.exec(button->mapToGlobal(QPoint(0, button->height())));
}

void TFrmPrincipalalbor::openRegister(const WindowOpener& opener) {
    // An empty opener does nothing.
    if (opener)
        opener(*this);
}

bool TFrmPrincipalalbor::eventFilter(QObject* watched, QEvent* event) {
    // Only the fund code's focus-out is acted on, and the event is still passed on to the base
    // class, so edfundo handles it normally.
    if (watched == panel_->edfundo && event->type() == QEvent::FocusOut)
        guarded([this] { edfundoExit(); });
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace albor
