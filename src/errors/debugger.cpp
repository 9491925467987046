#include "errors/debugger.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QFile>
#endif

namespace albor {

#ifdef Q_OS_WIN

bool isDebuggerAttached() {
    return IsDebuggerPresent() != 0;
}

#else

// The kernel names the tracing process, if any, in the "TracerPid:" line of the status file.
bool isDebuggerAttached() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QByteArray tag("TracerPid:");
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(tag))
            return line.mid(tag.size()).trimmed() != "0";
    }
    return false;
}

#endif

}  // namespace albor
