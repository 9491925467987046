#pragma once

#include <QColor>

class QWidget;

// The switch of register windows between browsing (desabilita) and editing (abilita).
//
// Each visits every control of the window once, parents before children, and applies the rule
// of its kind. A control is data-aware (it shows a field of the current record) when its
// dynamic property "dataAware" is true: set it with markDataAware. The kinds:
//
//   data-aware edit: a data-aware QLineEdit;  data-aware date edit: a data-aware QDateTimeEdit;
//   data-aware radio group: a data-aware QGroupBox;  data-aware check box: a data-aware QCheckBox;
//   speed button: any QToolButton;  memo: a QPlainTextEdit or QTextEdit that is not data-aware;
//   edit and masked edit: a QLineEdit that is not data-aware (a mask is an input mask);
//   combo box: any QComboBox;  data grid: any QTableView;  bit button: any QPushButton.
//
// Browsing: edits (both kinds), date edits, memos and combo boxes disabled on the button face
// (memos and plain edits emptied); radio groups, check boxes and speed buttons disabled; the grid
// enabled on the window colour; the bit buttons named "btnok" and "btncancel" (in any case)
// disabled and every other bit button enabled. Editing is the opposite, with the window colour,
// and plain edits emptied again; data-aware controls keep their values in both modes. The
// inside of a control (the line edit of a date edit, the header of a grid) is not visited,
// nor a QToolBar: its buttons are tool buttons, which stay as they are in both modes.
namespace albor {

void markDataAware(QWidget* control);
bool isDataAware(const QWidget* control);

// How a window's variant of the switch looks: its locked inputs (edits, date edits, combo
// boxes) painted in this colour instead of the button face, and its combo boxes losing their
// choice when locked.
struct SwitchLook {
    QColor lockedInput;  // invalid: the button face
    bool clearsLockedChoice = false;
};

void desabilita(QWidget* form, const SwitchLook& look = {});
void abilita(QWidget* form, const SwitchLook& look = {});

}  // namespace albor
