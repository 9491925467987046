/*
 * Finds files in one folder by a name compared without regard to case. It tries the exact name
 * first, then scans the folder's files, hidden and system files included.
 */
#include "platform/files/find_file.h"

#include <QDir>

namespace albor::files {

QString findIgnoringCase(const QString& folder, const QString& name) {
    const QDir dir(folder);
    // An exact match is returned without listing the folder.
    if (dir.exists(name))
        return dir.filePath(name);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // When several names differ only in case, the first one in listing order wins.
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    // A null QString when nothing matches.
    return {};
}

QStringList findAllIgnoringCase(const QString& folder, const QString& name) {
    const QDir dir(folder);
    QStringList found;
    // The list is empty when the folder has no match or cannot be listed.
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            found << dir.filePath(entry);
    }
    return found;
}

}  // namespace albor::files
