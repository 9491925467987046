/*
 * Walks a window's widget tree and sets each control's enabled state and background for browsing
 * or editing. visit goes through the direct children, and applyRule picks the first rule that fits
 * the control's kind and data-aware mark. A control with no rule is descended into unless it is
 * compound; a control that got a rule is not. The data-aware mark is the dynamic property that
 * markDataAware sets and isDataAware reads.
 */
#include "platform/ui/qt/browse_edit_switch.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVariant>

#include "platform/ui/qt/control_colours.h"

namespace albor {
namespace {

constexpr const char* kDataAware = "dataAware";

// True when the control casts to any of the kinds; a null control matches none.
template <class... Kinds>
bool isAnyOf(const QWidget* control) {
    return (... || (qobject_cast<const Kinds*>(control) != nullptr));
}

// Editing paints the palette's Base colour; locked paints the look's colour when it is valid, else
// the button face.
void setInput(QWidget* control, bool editing, const SwitchLook& look) {
    control->setEnabled(editing);
    if (editing)
        paintWindowColour(control);
    else if (look.lockedInput.isValid())
        paintColour(control, look.lockedInput);
    else
        paintButtonFace(control);
}

void clearText(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->clear();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        memo->clear();
    else if (auto* richMemo = qobject_cast<QTextEdit*>(control))
        richMemo->clear();
}

bool isOkOrCancel(const QWidget* button) {
    const QString name = button->objectName().toLower();
    return name == u"btnok" || name == u"btncancel";
}

// Applies the rule of the control's kind; false when no rule is about it.
bool applyRule(QWidget* control, bool editing, const SwitchLook& look) {
    // Order matters: a data-aware QLineEdit takes the first branch and keeps its text, while a
    // plain one falls to the memo branch and is emptied. A QDateTimeEdit that is not data-aware
    // matches no rule and, being a QAbstractSpinBox, is compound, so it is left as it is.
    const bool dataAware = isDataAware(control);
    if (dataAware && isAnyOf<QLineEdit, QDateTimeEdit>(control)) {
        setInput(control, editing, look);
    } else if ((dataAware && isAnyOf<QGroupBox, QCheckBox>(control)) ||
               isAnyOf<QToolButton>(control)) {
        control->setEnabled(editing);
    } else if (!dataAware && isAnyOf<QPlainTextEdit, QTextEdit, QLineEdit>(control)) {
        setInput(control, editing, look);
        // Runs in both modes, so plain edits and memos are emptied on every switch.
        clearText(control);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        setInput(control, editing, look);
        if (!editing && look.clearsLockedChoice)
            combo->setCurrentIndex(-1);
    } else if (isAnyOf<QTableView>(control)) {
        // The grid takes the opposite state with an empty look, whose invalid lockedInput means
        // the button face: enabled on Base while browsing, disabled on the button face while
        // editing.
        setInput(control, !editing, {});
    } else if (isAnyOf<QPushButton>(control)) {
        // While editing, btnOk and btnCancel are enabled and every other push button is disabled;
        // browsing reverses this.
        control->setEnabled(isOkOrCancel(control) == editing);
    } else {
        return false;
    }
    return true;
}

// Controls made of inner widgets of their own, which are never visited; a tool bar's buttons
// are tool buttons, which neither mode switches.
bool isCompound(const QWidget* control) {
    return isAnyOf<QAbstractSpinBox, QComboBox, QAbstractItemView, QTextEdit, QPlainTextEdit,
                   QToolBar>(control);
}

void visit(QWidget* parent, bool editing, const SwitchLook& look) {
    for (QObject* child : parent->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // Non-widget children and child windows, such as dialogs parented to the form, are
        // skipped.
        if (!control || control->isWindow())
            continue;
        // Controls handled by a rule are not descended into, so the buttons inside a data-aware
        // QGroupBox are never visited.
        if (!applyRule(control, editing, look) && !isCompound(control))
            visit(control, editing, look);
    }
}

}  // namespace

void markDataAware(QWidget* control) {
    control->setProperty(kDataAware, true);
}

bool isDataAware(const QWidget* control) {
    return control->property(kDataAware).toBool();
}

void desabilita(QWidget* form, const SwitchLook& look) {
    visit(form, false, look);
}

void abilita(QWidget* form, const SwitchLook& look) {
    visit(form, true, look);
}

}  // namespace albor
