// The generator panel's own behaviour: the boxes that can be ticked, the select-all boxes,
// the annual page, the entity and fund boxes, the keys, and the choices a run receives.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>

#include "app/windows/generator_panel.h"
#include "support/scripted_generator.h"
#include "window_fixture.h"

namespace albor::test {
namespace {

// Boxes of the bimonthly page, the ones CkBimTodos ticks.
const QStringList kBimonthly{"rbrecbbaas", "rbdesbbaas", "rbdpfbbaas", "rblicbbaa", "rbempbbaa",
                             "RBAnx21",    "RbObra",     "rbsupbbaa",  "RBAnx42"};
// Boxes of the annual page, the ones CkAnualTodos ticks; there is no box for 34.
const QStringList kAnnual{"CkAnx29", "CkAnx30", "CkAnx31", "CkAnx32",
                          "CkAnx33", "CkAnx35", "CkAnx36", "CkAnx37"};
// Import boxes, the ones CkAutTodos ticks.
const QStringList kImports{"Imp3",  "Imp5",  "Imp6",  "Imp7", "Imp11",
                           "Imp12", "Imp15", "Imp16", "Imp26"};

// Which box stands for which file or import.
const std::vector<std::pair<const char*, const char*>> kFileKeys{
    {"rbrecbbaas", "REC"}, {"rbdesbbaas", "DES"}, {"rbdpfbbaas", "DPF"}, {"rblicbbaa", "LIC"},
    {"rbempbbaa", "EMP"},  {"RBAnx21", "A21"},    {"RbObra", "OBRAS"},   {"rbsupbbaa", "SUP"},
    {"RBAnx42", "A42"},    {"CkAnx29", "29"},     {"CkAnx30", "30"},     {"CkAnx31", "31"},
    {"CkAnx32", "32"},     {"CkAnx33", "33"},     {"CkAnx35", "35"},     {"CkAnx36", "36"},
    {"CkAnx37", "37"},
};
// Import keys are two-digit strings, so Imp3 stands for "03".
const std::vector<std::pair<const char*, const char*>> kImportKeys{
    {"Imp3", "03"},  {"Imp5", "05"},  {"Imp6", "06"},  {"Imp7", "07"},  {"Imp11", "11"},
    {"Imp12", "12"}, {"Imp15", "15"}, {"Imp16", "16"}, {"Imp26", "26"},
};

// An import run that writes nothing and reports zero rows.
ImportOutcome nothing(ImportContext&) {
    return ImportOutcome::done(0);
}
// A generator body that adds no records.
void noRecords(AnnexFile&) {}

// control, click, press, services and makeWindow come from WindowTest.
class GeneratorPanelTest : public WindowTest {
  protected:
    // A window where every file and import has something behind it.
    TFrmPrincipalalbor& windowWithEverything() {
        // Starts from the fixture's services and replaces only the catalogue and the imports.
        PrincipalServices with = services();
        std::map<QString, ScriptedGenerator::Body> generators;
        // Every file key gets a generator and every import key a run, so no box is disabled for
        // lack of something behind it.
        for (const auto& [box, key] : kFileKeys)
            generators[key] = noRecords;
        with.catalogue = scriptedCatalogue(generators);
        std::map<QString, ImportRun> runs;
        for (const auto& [box, key] : kImportKeys)
            runs[key] = nothing;
        with.imports = scriptedImports(runs);
        return makeWindow(std::move(with));
    }

    // Names of the ticked check boxes of the window, select-all boxes aside.
    QSet<QString> ticked() {
        QSet<QString> names;
        for (auto* box : control<QWidget>("PnGerar")->window()->findChildren<QCheckBox*>())
            if (box->isChecked() && !box->objectName().endsWith("Todos"))
                names.insert(box->objectName());
        return names;
    }

    // 0 for the first bimester, 5 for the sixth.
    void selectBimester(int index) { control<QComboBox>("bim_ref")->setCurrentIndex(index); }

    bool annualPageShown() {
        auto* pages = control<QTabWidget>("PcArquivos");
        // A tab can be hidden without being removed, so this checks the visibility of the annual
        // page's index.
        return pages->isTabVisible(pages->indexOf(control<QWidget>("TsAnual")));
    }
};

TEST_F(GeneratorPanelTest, StartsHiddenWithTheEntityFilterTheFirstBimesterAndOriginalFiles) {
    TFrmPrincipalalbor& window = windowWithEverything();
    EXPECT_TRUE(control<QWidget>("PnGerar")->isHidden());
    EXPECT_TRUE(control<QRadioButton>("RbEnt")->isChecked());
    EXPECT_TRUE(control<QGroupBox>("GbFundo")->isHidden());
    // A fund code holds at most 3 characters.
    EXPECT_EQ(control<QLineEdit>("edfundo")->maxLength(), 3);
    EXPECT_TRUE(control<QLineEdit>("edtLocal")->isReadOnly());
    auto* bimester = control<QComboBox>("bim_ref");
    ASSERT_EQ(bimester->count(), 6);
    EXPECT_EQ(bimester->itemText(0), "1º BIMESTRE");
    EXPECT_EQ(bimester->itemText(5), "6º BIMESTRE");
    EXPECT_EQ(bimester->currentIndex(), 0);
    EXPECT_TRUE(control<QRadioButton>("RBOriginal")->isChecked());
    EXPECT_FALSE(annualPageShown());

    // The SmGeraTXT action is what shows the hidden panel.
    click("SmGeraTXT");
    EXPECT_FALSE(window.panel().isHidden());
}

TEST_F(GeneratorPanelTest, TheAnnualPageComesOnlyWithTheSixthBimesterAndLeavingItClearsIt) {
    windowWithEverything();
    selectBimester(5);
    EXPECT_TRUE(annualPageShown());
    auto* pages = control<QTabWidget>("PcArquivos");
    // The annual page is made current, so the test can later check that leaving the sixth bimester
    // switches back to TsBimestral.
    pages->setCurrentWidget(control<QWidget>("TsAnual"));
    click("CkAnualTodos");
    click("rbrecbbaas");
    EXPECT_EQ(ticked(),
              QSet<QString>(kAnnual.begin(), kAnnual.end()) + QSet<QString>{"rbrecbbaas"});

    // Index 2 is the third bimester, which has no annual page.
    selectBimester(2);
    EXPECT_EQ(ticked(), QSet<QString>{"rbrecbbaas"})
        << "no annual box stays ticked, 36 and 37 included";
    EXPECT_FALSE(control<QCheckBox>("CkAnualTodos")->isChecked());
    EXPECT_FALSE(annualPageShown());
    EXPECT_EQ(pages->currentWidget(), control<QWidget>("TsBimestral"));
}

TEST_F(GeneratorPanelTest, EachSelectAllTicksExactlyItsOwnBoxes) {
    windowWithEverything();
    selectBimester(5);
    // The sixth bimester is chosen first so that the annual boxes can be reached; each select-all
    // must tick exactly its own list.
    const std::vector<std::pair<const char*, QStringList>> cases{
        {"CkBimTodos", kBimonthly}, {"CkAutTodos", kImports}, {"CkAnualTodos", kAnnual}};
    for (const auto& [selectAll, boxes] : cases) {
        SCOPED_TRACE(selectAll);
        click(selectAll);
        EXPECT_EQ(ticked(), QSet<QString>(boxes.begin(), boxes.end()));
        // A second click on the same select-all unticks every box again.
        click(selectAll);
        EXPECT_TRUE(ticked().isEmpty());
    }
}

TEST_F(GeneratorPanelTest, BoxesWithNothingBehindThemCannotBeTicked) {
    PrincipalServices with = services();
    // Only REC and import 05 are registered, so only rbrecbbaas and Imp5 may be enabled.
    with.catalogue = scriptedCatalogue({{"REC", noRecords}});
    with.imports = scriptedImports({{"05", nothing}});
    TFrmPrincipalalbor& window = makeWindow(std::move(with));
    selectBimester(5);

    for (const QString& name : kBimonthly + kAnnual + kImports) {
        const bool registered = name == "rbrecbbaas" || name == "Imp5";
        EXPECT_EQ(control<QCheckBox>(name.toLatin1().constData())->isEnabled(), registered)
            << name.toStdString();
    }
    // The select-all boxes tick only enabled boxes, so the two registered ones are the only ticks.
    click("CkBimTodos");
    click("CkAutTodos");
    click("CkAnualTodos");
    EXPECT_EQ(ticked(), (QSet<QString>{"rbrecbbaas", "Imp5"}));
    // choices() turns the ticked boxes into their keys: rbrecbbaas into REC and Imp5 into 05.
    EXPECT_EQ(window.panel().choices().files, QSet<QString>{"REC"});
    EXPECT_EQ(window.panel().choices().imports, QSet<QString>{"05"});
}

TEST_F(GeneratorPanelTest, EachBoxChoosesItsOwnFileOrImport) {
    TFrmPrincipalalbor& window = windowWithEverything();
    selectBimester(5);
    for (const auto& [box, key] : kFileKeys) {
        // Ticking one box at a time and unticking it before the next proves that each box maps to
        // exactly its own key.
        control<QCheckBox>(box)->setChecked(true);
        EXPECT_EQ(window.panel().choices().files, QSet<QString>{key}) << box;
        control<QCheckBox>(box)->setChecked(false);
    }
    for (const auto& [box, key] : kImportKeys) {
        control<QCheckBox>(box)->setChecked(true);
        EXPECT_EQ(window.panel().choices().imports, QSet<QString>{key}) << box;
        control<QCheckBox>(box)->setChecked(false);
    }
}

TEST_F(GeneratorPanelTest, TheChoicesFollowTheControls) {
    TFrmPrincipalalbor& window = windowWithEverything();
    // The entity number is read from the text before " - ".
    window.panel().setEntities({"0000 - CONSOLIDADO", "0003 - CÂMARA", "12345 - CONSÓRCIO"});
    GeneratorChoices start = window.panel().choices();
    EXPECT_FALSE(start.fundo);
    EXPECT_EQ(start.entidade, 0);
    // bimestre is the combo index plus one, so index 0 gives 1 and index 3 gives 4.
    EXPECT_EQ(start.bimestre, 1);
    EXPECT_TRUE(start.original);

    // Index 1 is "0003 - CÂMARA", which gives entidade 3.
    control<QComboBox>("cbent")->setCurrentIndex(1);
    click("rbfundo");
    control<QLineEdit>("edfundo")->setText("12");
    selectBimester(3);
    click("RBRegeracao");
    control<QLineEdit>("edtLocal")->setText("/saida/");
    const GeneratorChoices c = window.panel().choices();
    EXPECT_TRUE(c.fundo);
    EXPECT_EQ(c.fundCode, "12");
    EXPECT_EQ(c.entidade, 3);
    EXPECT_EQ(c.bimestre, 4);
    EXPECT_FALSE(c.original);
    EXPECT_EQ(c.destinationFolder, "/saida/");

    control<QComboBox>("cbent")->setCurrentIndex(2);
    // "12345" must give 12345, not a number cut off after four digits.
    EXPECT_EQ(window.panel().choices().entidade, 12345) << "every digit of a long number counts";
}

TEST_F(GeneratorPanelTest, TheFilterShowsEitherTheEntityOrTheFundBox) {
    windowWithEverything();
    auto* entity = control<QGroupBox>("GbEntidade");
    auto* fund = control<QGroupBox>("GbFundo");
    // Choosing the fund filter hides the entity box and shows the fund box, and RbEnt reverses
    // that.
    click("rbfundo");
    EXPECT_TRUE(entity->isHidden());
    EXPECT_FALSE(fund->isHidden());
    click("RbEnt");
    EXPECT_FALSE(entity->isHidden());
    EXPECT_TRUE(fund->isHidden());
}

TEST_F(GeneratorPanelTest, EnterAndDownGoToTheNextControlAndUpToThePreviousOne) {
    TFrmPrincipalalbor& window = windowWithEverything();
    // The window must be shown before focus can move between its controls.
    window.show();
    click("SmGeraTXT");
    struct Case {
        const char* from;
        int key;
        const char* to;
    };
    // Down, Return and Enter go to the next control and Up goes to the previous one; from bim_ref,
    // Up goes back to CkAutTodos.
    const Case cases[] = {
        {"bim_ref", Qt::Key_Down, "RBOriginal"},  {"bim_ref", Qt::Key_Return, "RBOriginal"},
        {"bim_ref", Qt::Key_Enter, "RBOriginal"}, {"bim_ref", Qt::Key_Up, "CkAutTodos"},
        {"edtLocal", Qt::Key_Up, "RBRegeracao"},  {"edtLocal", Qt::Key_Down, "pesp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        auto* from = control<QWidget>(c.from);
        from->setFocus();
        // An ASSERT here stops the case before any key is sent if the focus did not land on the
        // start control.
        ASSERT_EQ(window.focusWidget(), from);
        press(from, c.key);
        ASSERT_NE(window.focusWidget(), nullptr);
        EXPECT_EQ(window.focusWidget()->objectName(), c.to);
    }
    auto* bimester = control<QComboBox>("bim_ref");
    bimester->setFocus();
    press(bimester, Qt::Key_Down);
    // Down on the bimester combo box moves the focus, so the combo box keeps index 0.
    EXPECT_EQ(bimester->currentIndex(), 0) << "Down moves the focus, not the choice";
}

}  // namespace
}  // namespace albor::test
