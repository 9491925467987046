// desabilita and abilita on a register-like window holding one control of every kind.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/qt/browse_edit_switch.h"

namespace albor {
namespace {

// Untouched means the base colour is not checked at all; ButtonFace and Window are turned into
// palette colours by colour(), as QPalette::Button and QPalette::Base.
enum class Colour { Untouched, ButtonFace, Window };

struct Expected {
    const char* name;
    // Enabled state expected after desabilita; expectRules expects the negation after abilita.
    bool enabledBrowsing;
    // Colour expected after desabilita; opposite() gives the colour expected after abilita.
    Colour browsingColour;
    const char* text;  // after the switch; nullptr for controls without a text
};

// Every control holds "x" (dates 05/03/2012) before each switch.
class Form : public QWidget {
  public:
    // Every control gets an object name, because expectRules and textOf find controls only by name
    // through findChild.
    Form() {
        setLayout(new QVBoxLayout);
        // The third argument marks the control with markDataAware; the rule table expects marked
        // controls to keep their values and unmarked edits to be emptied.
        add(new QLineEdit, "DBEdit1", true);
        add(new QDateEdit(QDate(2012, 3, 5)), "DBDateEdit1", true);
        add(new QGroupBox, "DBRadioGroup1", true);
        add(new QCheckBox, "DBCheckBox1", true);
        add(new QToolButton, "SpeedButton1", false);
        add(new QPlainTextEdit, "Memo1", false);
        add(new QLineEdit, "Edit1", false);
        auto* masked = new QLineEdit;
        // With the mask "99/99" the separator stays in text() once the digits are cleared, which
        // is why the rule table expects "/" for MaskEdit1.
        masked->setInputMask("99/99");
        add(masked, "MaskEdit1", false);
        add(new QComboBox, "ComboBox1", false);
        add(new QTableView, "DBGrid1", false);
        add(new QPushButton, "BtnOk", false);
        add(new QPushButton, "btnCancel", false);
        add(new QPushButton, "BtnNovo", false);
        add(new QCheckBox, "CheckBox1", false);
        // EditInside is never marked and sits one level down inside GroupBox1, so its rule checks
        // that the switch reaches controls nested in a group box.
        auto* inner = new QGroupBox;
        inner->setLayout(new QVBoxLayout);
        inner->layout()->addWidget(named(new QLineEdit, "EditInside"));
        add(inner, "GroupBox1", false);
        // The texts are set only after every control has been added, because findChild can find a
        // control only once it is a child of the form.
        for (auto* line : {"DBEdit1", "Edit1", "EditInside"})
            findChild<QLineEdit*>(line)->setText("x");
        // "1234" fills the mask "99/99" as 12/34.
        findChild<QLineEdit*>("MaskEdit1")->setText("1234");
        findChild<QPlainTextEdit*>("Memo1")->setPlainText("x");
    }

    // Gives an empty string for any other kind of widget, and also for a name that is not found,
    // since qobject_cast of a null pointer yields null.
    QString textOf(const char* name) const {
        const QWidget* w = findChild<QWidget*>(name);
        if (auto* line = qobject_cast<const QLineEdit*>(w))
            return line->text();
        if (auto* memo = qobject_cast<const QPlainTextEdit*>(w))
            return memo->toPlainText();
        if (auto* date = qobject_cast<const QDateEdit*>(w))
            return date->date().toString("dd/MM/yyyy");
        return {};
    }

  private:
    // Static, so it can name a widget that is not yet in the form, as EditInside is before its
    // group box is added.
    static QWidget* named(QWidget* w, const char* name) {
        w->setObjectName(name);
        return w;
    }
    void add(QWidget* w, const char* name, bool dataAware) {
        named(w, name);
        if (dataAware)
            markDataAware(w);
        // The form's QVBoxLayout from the constructor adopts the widget, which makes it a child
        // that findChild can reach.
        layout()->addWidget(w);
    }
};

// Data-aware controls keep their values; memos and plain edits are emptied in both modes.
const Expected kRules[] = {
    {"DBEdit1", false, Colour::ButtonFace, "x"},
    {"DBDateEdit1", false, Colour::ButtonFace, "05/03/2012"},
    {"DBRadioGroup1", false, Colour::Untouched, nullptr},
    {"DBCheckBox1", false, Colour::Untouched, nullptr},
    {"SpeedButton1", false, Colour::Untouched, nullptr},
    {"Memo1", false, Colour::ButtonFace, ""},
    {"Edit1", false, Colour::ButtonFace, ""},
    {"MaskEdit1", false, Colour::ButtonFace, "/"},
    {"EditInside", false, Colour::ButtonFace, ""},
    {"ComboBox1", false, Colour::ButtonFace, nullptr},
    {"DBGrid1", true, Colour::Window, nullptr},
    {"BtnOk", false, Colour::Untouched, nullptr},
    {"btnCancel", false, Colour::Untouched, nullptr},
    {"BtnNovo", true, Colour::Untouched, nullptr},
};

// Untouched also maps to Base, but expectRules calls this only for the other two values.
QColor colour(Colour c) {
    return QApplication::palette().color(c == Colour::ButtonFace ? QPalette::Button
                                                                 : QPalette::Base);
}

// Swaps the two colours for the abilita direction; Untouched stays Untouched, so such controls are
// unchecked in both modes.
Colour opposite(Colour c) {
    if (c == Colour::Untouched)
        return c;
    return c == Colour::ButtonFace ? Colour::Window : Colour::ButtonFace;
}

// browsing is true after desabilita and false after abilita; CheckBox1 and GroupBox1 have no rule
// here and are checked by the tests themselves.
void expectRules(Form& form, bool browsing) {
    for (const Expected& rule : kRules) {
        SCOPED_TRACE(rule.name);
        const QWidget* control = form.findChild<QWidget*>(rule.name);
        // For example, BtnNovo with enabledBrowsing true must be enabled after desabilita and
        // disabled after abilita.
        EXPECT_EQ(control->isEnabled(), browsing ? rule.enabledBrowsing : !rule.enabledBrowsing);
        const Colour expected = browsing ? rule.browsingColour : opposite(rule.browsingColour);
        if (expected != Colour::Untouched) {
            // The QPalette::Base role is compared in both cases, so the ButtonFace rule means the
            // button colour is put into the base role.
            EXPECT_EQ(control->palette().color(QPalette::Base), colour(expected));
        }
        if (rule.text) {
            EXPECT_EQ(form.textOf(rule.name), rule.text);
        }
    }
}

TEST(BrowseEditSwitch, DesabilitaPutsEveryKindOfControlInBrowseMode) {
    // Precondition: if both palette colours were equal, the colour checks could not tell the two
    // modes apart.
    ASSERT_NE(QApplication::palette().color(QPalette::Button),
              QApplication::palette().color(QPalette::Base));
    Form form;
    desabilita(&form);
    expectRules(form, true);
    EXPECT_TRUE(form.findChild<QWidget*>("CheckBox1")->isEnabled()) << "no rule for plain boxes";
}

TEST(BrowseEditSwitch, AbilitaDoesTheOppositeAndEmptiesPlainEditsAgain) {
    Form form;
    abilita(&form);
    expectRules(form, false);
    EXPECT_TRUE(form.findChild<QWidget*>("CheckBox1")->isEnabled());

    // Text typed between the switches must be emptied again by the next abilita.
    form.findChild<QLineEdit*>("Edit1")->setText("typed while editing");
    desabilita(&form);
    abilita(&form);
    EXPECT_EQ(form.textOf("Edit1"), "");
    EXPECT_EQ(form.textOf("DBDateEdit1"), "05/03/2012")
        << "the inside of a date edit is left alone";
}

TEST(BrowseEditSwitch, AToolBarsButtonsAreNotSwitched) {
    Form form;
    // The tool bar is a child of the form, so the switch walks over its button; the checks show
    // the button's enabled state is left as it is in both directions.
    auto* bar = new QToolBar(&form);
    auto* incluir = new QToolButton(bar);
    bar->addWidget(incluir);
    form.layout()->addWidget(bar);
    desabilita(&form);
    EXPECT_TRUE(incluir->isEnabled());
    abilita(&form);
    EXPECT_TRUE(incluir->isEnabled());
    // A button that was already disabled stays disabled after desabilita, which shows that nothing
    // re-enables it either.
    incluir->setEnabled(false);
    desabilita(&form);
    EXPECT_FALSE(incluir->isEnabled());
}

// A window's own look: its locked inputs on its colour, its combo boxes without a choice; the
// rules themselves stay as they are.
TEST(BrowseEditSwitch, AWindowsOwnLookPaintsLockedInputsAndClearsChoices) {
    // Locked inputs are expected to take the look's colour as their base colour, and with the flag
    // set to true the combo box loses its choice, as the checks below show.
    const SwitchLook look{QColor(232, 232, 232), true};
    Form form;
    auto* combo = form.findChild<QComboBox*>("ComboBox1");
    combo->addItems({"a", "b"});
    // A real choice (index 1) is set first, so the test can show that desabilita drops it to -1.
    combo->setCurrentIndex(1);
    desabilita(&form, look);
    for (const char* name : {"DBEdit1", "DBDateEdit1", "Edit1", "ComboBox1"}) {
        SCOPED_TRACE(name);
        const QWidget* control = form.findChild<QWidget*>(name);
        EXPECT_FALSE(control->isEnabled());
        EXPECT_EQ(control->palette().color(QPalette::Base), QColor(232, 232, 232));
    }
    EXPECT_EQ(combo->currentIndex(), -1);
    // The grid is not given the look's colour; it keeps the Window colour from the default rules.
    EXPECT_EQ(form.findChild<QWidget*>("DBGrid1")->palette().color(QPalette::Base),
              colour(Colour::Window));
    // A new choice made before abilita must survive it: abilita with the same look follows the
    // default rules and does not clear the index.
    combo->setCurrentIndex(0);
    abilita(&form, look);
    expectRules(form, false);
    EXPECT_EQ(combo->currentIndex(), 0);
}

}  // namespace
}  // namespace albor
