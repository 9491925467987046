#pragma once

#include <QStringList>

namespace albor {

// The program, with its own arguments, that opens a text file for the user: "notepad.exe"
// on Windows; elsewhere the command $VISUAL names, else $EDITOR, else "xdg-open". A command
// is split into program and arguments as a shell would quote it, but never run by a shell.
QStringList textEditorCommand();

// Starts the text editor on the file without waiting for it; false when it did not start.
bool openInTextEditor(const QString& path);

}  // namespace albor
