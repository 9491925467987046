/*
 * Builds the generator panel. It offers a filter by entity or fund, a reference bimester, original
 * or regeneration, a destination folder, tabs of annex-file boxes and import boxes. It also holds
 * the generated-file list, two progress bars and the action buttons. The constructor creates the
 * controls, lays them out, sets the default radio choices and then connects the handlers. Every
 * file and import box is mapped to its catalogue key in `keys_`, and `choices()` reads the ticked
 * boxes back through that map along with the other controls. The annual tab shows only while the
 * sixth bimester is selected.
 */
#include "app/windows/generator_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

#include "app/windows/entity_list.h"
#include "app/windows/file_list_widgets.h"
#include "app/windows/guarded_slot.h"
#include "errors/exception_handler.h"

namespace albor {
namespace {

// The items of `bim_ref` run from 1º to 6º, so index 5 is the sixth bimester; `choices()` adds 1
// to the index.
constexpr int kSixthBimester = 5;  // its index in bim_ref

template <class Control>
Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    // Returns the control, so creating and naming fit in one expression.
    return control;
}

QGroupBox* group(const QString& title, QWidget* parent) {
    return new QGroupBox(title, parent);
}

// Lays the boxes out in columns of `rows`, the select-all box after them.
void gridOfBoxes(QWidget* parent, const std::vector<QCheckBox*>& boxes, QCheckBox* selectAll,
                 int rows) {
    auto* grid = new QGridLayout(parent);
    int index = 0;
    for (QCheckBox* box : boxes) {
        // Fills each column downward first: with rows 3, the fourth box (index 3) goes to row 0,
        // column 1.
        grid->addWidget(box, index % rows, index / rows);
        ++index;
    }
    // The select-all box sits below the last row, in the first column.
    grid->addWidget(selectAll, rows, 0);
    // An empty stretching row beneath keeps the boxes at the top of their page.
    grid->setRowStretch(rows + 1, 1);
}

// A select-all box is of use only when one of its boxes can be ticked.
bool anyEnabled(const std::vector<QCheckBox*>& boxes) {
    // Used to disable a select-all box whose boxes are all disabled.
    return std::any_of(boxes.begin(), boxes.end(), [](QCheckBox* b) { return b->isEnabled(); });
}

// The control the focus goes to from `control`, as the Tab key would find it.
QWidget* focusNeighbour(QWidget* control, bool next) {
    QWidget* window = control->window();
    for (QWidget* w = next ? control->nextInFocusChain() : control->previousInFocusChain();
         w && w != control; w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        // `isVisibleTo(window)` skips the contents of a hidden group box, such as the fund field
        // while the entity filter is on. Controls with a focus proxy are skipped as well.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window) &&
            !w->focusProxy())
            return w;
    }
    // Null when no other control can take focus.
    return nullptr;
}

}  // namespace

GeneratorPanel::GeneratorPanel(const AnnexCatalogue& catalogue, const ImportCatalogue& imports,
                               QWidget* parent)
    : QFrame(parent) {
    // The panel is drawn as a styled frame around all its controls.
    setObjectName(QStringLiteral("PnGerar"));
    setFrameShape(QFrame::StyledPanel);
    createControls(catalogue, imports);
    layOut();
    // Checked only once laid out: radio buttons exclude the others of the same group box.
    RbEnt->setChecked(true);
    RBOriginal->setChecked(true);
    // Connected last, once every control the handlers touch exists and holds its default.
    connectHandlers();
    setVisible(false);
}

void GeneratorPanel::createControls(const AnnexCatalogue& catalogue,
                                    const ImportCatalogue& imports) {
    RbEnt = named(new QRadioButton(QStringLiteral("Entidade"), this), "RbEnt");
    rbfundo = named(new QRadioButton(QStringLiteral("Fundo"), this), "rbfundo");
    GbEntidade = named(group(QStringLiteral("Entidade"), this), "GbEntidade");
    cbent = named(new QComboBox(GbEntidade), "cbent");
    // A long entity name must not widen the window: the list shows it whole when open.
    cbent->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbent->setMinimumContentsLength(24);
    GbFundo = named(group(QStringLiteral("Fundo"), this), "GbFundo");
    // The fund group starts hidden, since the entity filter is the default.
    GbFundo->setVisible(false);
    edfundo = named(new QLineEdit(GbFundo), "edfundo");
    // A fund code is at most three characters.
    edfundo->setMaxLength(3);
    lblfundo = named(new QLabel(GbFundo), "lblfundo");
    // A horizontal policy of Ignored keeps a long fund name from widening the fund group.
    lblfundo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    for (const ImportEntry& entry : imports.entries()) {
        auto* box = new QCheckBox(entry.caption, this);
        box->setObjectName(entry.boxName);
        // An import that is not available still shows its box, but the box cannot be ticked.
        box->setEnabled(entry.isAvailable());
        if (!entry.statements.isEmpty())
            box->setToolTip(QStringLiteral("Lê ") + entry.statements.join(QStringLiteral(", ")));
        importBoxes.push_back(box);
        // `choices()` reads an import's key through this map.
        keys_.insert(box, entry.key);
    }
    CkAutTodos = named(new QCheckBox(QStringLiteral("Marcar Todos"), this), "CkAutTodos");
    CkAutTodos->setToolTip(QStringLiteral("Marcar Todos"));
    // Disabled when none of the import boxes can be ticked.
    CkAutTodos->setEnabled(anyEnabled(importBoxes));
    bim_ref = named(new QComboBox(this), "bim_ref");
    // Six items at indices 0 to 5; adding them before the handlers are connected means no change
    // handler runs here.
    for (int b = 1; b <= 6; ++b)
        bim_ref->addItem(QStringLiteral("%1º BIMESTRE").arg(b));
    RBOriginal = named(new QRadioButton(QStringLiteral("&Original"), this), "RBOriginal");
    RBRegeracao = named(new QRadioButton(QStringLiteral("&Regeração"), this), "RBRegeracao");
    edtLocal = named(new QLineEdit(this), "edtLocal");
    edtLocal->setReadOnly(true);
    pesp = named(new QToolButton(this), "pesp");
    pesp->setText(QStringLiteral("..."));
    PcArquivos = named(new QTabWidget(this), "PcArquivos");
    TsBimestral = named(new QWidget(PcArquivos), "TsBimestral");
    TsAnual = named(new QWidget(PcArquivos), "TsAnual");
    // Boxes keep the order in which the catalogue lists each periodicity.
    bimonthlyBoxes = createFileBoxes(catalogue.of(Periodicity::Bimonthly), TsBimestral);
    CkBimTodos = named(new QCheckBox(QStringLiteral("Marcar Todos"), TsBimestral), "CkBimTodos");
    CkBimTodos->setEnabled(anyEnabled(bimonthlyBoxes));
    annualBoxes = createFileBoxes(catalogue.of(Periodicity::Annual), TsAnual);
    CkAnualTodos = named(new QCheckBox(QStringLiteral("Marcar Todos"), TsAnual), "CkAnualTodos");
    CkAnualTodos->setEnabled(anyEnabled(annualBoxes));
    lstArqs = createFileList(this);
    p1 = named(new QProgressBar(this), "p1");
    p2 = named(new QProgressBar(this), "p2");
    gerar = named(new QPushButton(QStringLiteral("&Gerar Arquivos"), this), "gerar");
    verificar = named(new QPushButton(QStringLiteral("&Verificar Arquivos"), this), "verificar");
    verificar->setToolTip(
        QStringLiteral("Confere os arquivos de anexo da pasta com o leiaute do TCE/QZ"));
    pacote = named(new QPushButton(QStringLiteral("Gerar &Pacote"), this), "pacote");
    pacote->setToolTip(
        QStringLiteral("Grava num .ZIP os arquivos da última geração, com o manifesto da entrega"));
    fechar = named(new QPushButton(QStringLiteral("Fecha&r"), this), "fechar");
}

// A box per annex file; a file whose generator is not built cannot be ticked.
std::vector<QCheckBox*> GeneratorPanel::createFileBoxes(
    const std::vector<const AnnexEntry*>& entries, QWidget* page) {
    std::vector<QCheckBox*> boxes;
    for (const AnnexEntry* entry : entries) {
        auto* box = new QCheckBox(entry->caption, page);
        box->setObjectName(entry->boxName);
        box->setEnabled(entry->isAvailable());
        // File keys go into the same map as import keys; `choices()` tells them apart by which box
        // vector it walks.
        keys_.insert(box, entry->key);
        boxes.push_back(box);
    }
    return boxes;
}

void GeneratorPanel::layOut() {
    // The title spans both columns of the panel's grid.
    auto* title = named(new QLabel(QStringLiteral("  Gerador de Arquivos"), this), "lblTitulo");
    title->setStyleSheet(QStringLiteral(
        "background-color: #1f3a60; color: white; font-weight: bold; padding: 4px;"));

    auto* filter = named(group(QStringLiteral("Tipo de Filtro"), this), "GbFiltro");
    auto* filterLayout = new QHBoxLayout(filter);
    filterLayout->addWidget(RbEnt);
    filterLayout->addWidget(rbfundo);
    (new QVBoxLayout(GbEntidade))->addWidget(cbent);
    auto* fundLayout = new QHBoxLayout(GbFundo);
    fundLayout->addWidget(edfundo);
    fundLayout->addWidget(lblfundo, 1);
    // Narrow width, since the code holds at most three characters.
    edfundo->setMaximumWidth(60);

    auto* bimester = named(group(QStringLiteral("Bimestre de Refêrencia"), this), "GbBimestre");
    (new QVBoxLayout(bimester))->addWidget(bim_ref);
    auto* fileType = named(group(QStringLiteral("Tipo do Arquivo"), this), "GbTipoArquivo");
    auto* typeLayout = new QHBoxLayout(fileType);
    typeLayout->addWidget(RBOriginal);
    typeLayout->addWidget(RBRegeracao);
    auto* folder =
        named(group(QStringLiteral("Pasta onde os arquivos serão salvos"), this), "GbPasta");
    auto* folderLayout = new QHBoxLayout(folder);
    folderLayout->addWidget(edtLocal);
    folderLayout->addWidget(pesp);

    auto* choicesRow = new QHBoxLayout;
    choicesRow->addWidget(filter);
    // Both filter groups share the row, and the radio handlers keep only one of them visible.
    choicesRow->addWidget(GbEntidade, 1);
    choicesRow->addWidget(GbFundo, 1);
    auto* periodRow = new QHBoxLayout;
    periodRow->addWidget(bimester);
    periodRow->addWidget(fileType);

    auto* left = new QVBoxLayout;
    left->addLayout(choicesRow);
    left->addLayout(periodRow);
    left->addWidget(folder);
    // Building the files group also fills and adds the two tab pages.
    left->addWidget(createFilesGroup());
    left->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(verificar);
    buttons->addWidget(pacote);
    buttons->addWidget(gerar);
    buttons->addWidget(fechar);
    auto* right = new QVBoxLayout;
    right->addWidget(createImportGroup());
    right->addWidget(createFileListGroup(), 1);
    right->addWidget(createProgress());
    right->addLayout(buttons);

    // Two columns of equal stretch: choices on the left, imports, the list, progress and buttons
    // on the right.
    auto* grid = new QGridLayout(this);
    grid->addWidget(title, 0, 0, 1, 2);
    grid->addLayout(left, 1, 0);
    grid->addLayout(right, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
}

QWidget* GeneratorPanel::createImportGroup() {
    auto* imports = named(group(QStringLiteral("Importação Automática"), this), "GbImportacao");
    // Import boxes are laid out three to a column.
    gridOfBoxes(imports, importBoxes, CkAutTodos, 3);
    return imports;
}

QWidget* GeneratorPanel::createFilesGroup() {
    auto* files = named(
        group(QStringLiteral("Selecione o(s) Arquivo(s) a ser(em) Gerado(s)"), this), "GbArquivos");
    // Bimonthly boxes go five to a column, annual boxes four to a column.
    gridOfBoxes(TsBimestral, bimonthlyBoxes, CkBimTodos, 5);
    gridOfBoxes(TsAnual, annualBoxes, CkAnualTodos, 4);
    PcArquivos->addTab(TsBimestral, QStringLiteral("Bimestral"));
    PcArquivos->addTab(TsAnual, QStringLiteral("Anual"));
    // Hidden from the start, because the default bimester is the first one; `bim_refChange` shows
    // the page again for the sixth.
    hideAnnualPage();
    (new QVBoxLayout(files))->addWidget(PcArquivos);
    return files;
}

QWidget* GeneratorPanel::createFileListGroup() {
    auto* list = named(group(QStringLiteral("Lista de Arquivos Gerados"), this), "GbLista");
    auto* layout = new QVBoxLayout(list);
    layout->addWidget(lstArqs, 1);
    layout->addWidget(createStateLegend(list));
    return list;
}

QWidget* GeneratorPanel::createProgress() {
    auto* progress = new QWidget(this);
    auto* layout = new QVBoxLayout(progress);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Arquivo Atual"), progress));
    layout->addWidget(p1);
    auto* overall = new QLabel(
        QStringLiteral("Progresso Geral de Criação dos Arquivos de Envio ao Tribunal de Contas"),
        progress);
    overall->setWordWrap(true);
    layout->addWidget(overall);
    layout->addWidget(p2);
    return progress;
}

void GeneratorPanel::connectHandlers() {
    // `clicked` comes only from the user, never from `setChecked`, so setting the defaults in the
    // constructor runs no handler.
    connect(RbEnt, &QRadioButton::clicked, this, guardedSlot([this] { RbEntClick(); }));
    connect(rbfundo, &QRadioButton::clicked, this, guardedSlot([this] { rbfundoClick(); }));
    // `currentIndexChanged` fires on any change of index, whether it comes from the user or from
    // code.
    connect(bim_ref, &QComboBox::currentIndexChanged, this,
            guardedSlot([this] { bim_refChange(); }));
    // `toggled` also fires from `setChecked`, so unticking a select-all box from code unticks its
    // enabled boxes as well.
    connect(CkBimTodos, &QCheckBox::toggled, this,
            guardedSlot([this] { checkAll(bimonthlyBoxes, CkBimTodos->isChecked()); }));
    connect(CkAutTodos, &QCheckBox::toggled, this,
            guardedSlot([this] { checkAll(importBoxes, CkAutTodos->isChecked()); }));
    connect(CkAnualTodos, &QCheckBox::toggled, this,
            guardedSlot([this] { checkAll(annualBoxes, CkAnualTodos->isChecked()); }));
    // Key presses on the folder field and the bimester list go through `eventFilter` first.
    edtLocal->installEventFilter(this);
    bim_ref->installEventFilter(this);
}

void GeneratorPanel::setEntities(const QStringList& entries) {
    cbent->clear();
    cbent->addItems(entries);
    // Selects the first entry, "0000 - CONSOLIDADO" when the list comes from `entityEntries`.
    cbent->setCurrentIndex(0);
}

void GeneratorPanel::hideAnnualPage() {
    PcArquivos->setTabVisible(PcArquivos->indexOf(TsAnual), false);
}

GeneratorChoices GeneratorPanel::choices() const {
    GeneratorChoices c;
    c.fundo = rbfundo->isChecked();
    c.fundCode = edfundo->text();
    // The number is parsed from the entry text: "0007 - X" gives 7.
    c.entidade = entityNumberOf(cbent->currentText());
    // Gives a bimester from 1 to 6.
    c.bimestre = bim_ref->currentIndex() + 1;
    c.original = RBOriginal->isChecked();
    c.destinationFolder = edtLocal->text();
    // Ticked boxes from both tabs go into `files`; the annual boxes are all unticked whenever the
    // sixth bimester is left.
    for (const auto* boxes : {&bimonthlyBoxes, &annualBoxes})
        for (const QCheckBox* box : *boxes)
            if (box->isChecked())
                c.files.insert(keys_.value(box));
    for (const QCheckBox* box : importBoxes)
        if (box->isChecked())
            c.imports.insert(keys_.value(box));
    return c;
}

void GeneratorPanel::RbEntClick() {
    // Acts only when the click left the button checked.
    if (!RbEnt->isChecked())
        return;
    GbEntidade->setVisible(true);
    GbFundo->setVisible(false);
}

void GeneratorPanel::rbfundoClick() {
    if (!rbfundo->isChecked())
        return;
    GbFundo->setVisible(true);
    GbEntidade->setVisible(false);
}

// Annual files go only with the sixth bimester; leaving it drops every annual choice.
void GeneratorPanel::bim_refChange() {
    // The annual tab appears for the sixth bimester and keeps whatever was ticked on it.
    if (bim_ref->currentIndex() == kSixthBimester) {
        PcArquivos->setTabVisible(PcArquivos->indexOf(TsAnual), true);
        return;
    }
    // Unticking the select-all box runs its toggled handler, which unticks the enabled annual
    // boxes; the loop then unticks every annual box, disabled ones too.
    CkAnualTodos->setChecked(false);
    for (QCheckBox* box : annualBoxes)
        box->setChecked(false);
    hideAnnualPage();
    // Moves to the bimonthly tab, so the hidden page does not stay the current one.
    PcArquivos->setCurrentWidget(TsBimestral);
}

void GeneratorPanel::checkAll(const std::vector<QCheckBox*>& boxes, bool checked) {
    for (QCheckBox* box : boxes)
        if (box->isEnabled())
            box->setChecked(checked);
}

bool GeneratorPanel::eventFilter(QObject* watched, QEvent* event) {
    bool handled = false;
    // Only key presses on the two watched controls are handled here; every other event goes to
    // `QFrame`.
    if (event->type() == QEvent::KeyPress && (watched == edtLocal || watched == bim_ref)) {
        // The key handling runs inside `guarded`, so an exception from it never leaves the event
        // filter.
        guarded([&] {
            handled =
                moveFocusOnKey(static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
        });
    }
    // Returning true stops the key from reaching the control, so Up and Down move focus instead of
    // changing the bimester in `bim_ref`.
    return handled || QFrame::eventFilter(watched, event);
}

// Enter and Down go on to the next control, Up back to the previous one.
bool GeneratorPanel::moveFocusOnKey(QWidget* control, const QKeyEvent& key) {
    bool next = true;
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
            break;
        case Qt::Key_Up:
            next = false;
            break;
        default:
            // Any other key reaches the control as usual.
            return false;
    }
    if (QWidget* neighbour = focusNeighbour(control, next))
        neighbour->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // The key counts as handled even when no neighbour was found, so it never reaches the control.
    return true;
}

}  // namespace albor
