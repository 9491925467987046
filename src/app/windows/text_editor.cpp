#include "app/windows/text_editor.h"

#include <QProcess>

namespace albor {

// Chooses the editor command for the platform and starts it detached, with the file path appended
// as its last argument.
QStringList textEditorCommand() {
#ifdef Q_OS_WIN
    return {QStringLiteral("notepad.exe")};
#else
    for (const char* variable : {"VISUAL", "EDITOR"}) {
        // An unset or blank variable splits to an empty list, so the next variable is tried, and
        // then xdg-open.
        const QStringList command = QProcess::splitCommand(qEnvironmentVariable(variable));
        if (!command.isEmpty())
            return command;
    }
    return {QStringLiteral("xdg-open")};
#endif
}

bool openInTextEditor(const QString& path) {
    QStringList arguments = textEditorCommand();
    // textEditorCommand never returns an empty list, so takeFirst always has a program to take.
    const QString program = arguments.takeFirst();
    arguments << path;
    return QProcess::startDetached(program, arguments);
}

}  // namespace albor
