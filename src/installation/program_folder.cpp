/*
 * Chooses the program's folder in this order: the override from setProgramFolder, then
 * ALBOR8_HOME, then the executable's directory. The result is normalised to an absolute path with
 * native separators and a trailing separator.
 */
#include "installation/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace albor {
namespace {

QString& folderOverride() {
    static QString folder;
    return folder;
}

QString asFolder(const QString& folder) {
    // A relative folder is made absolute against the current directory.
    const QString path = QDir::toNativeSeparators(QDir(folder).absolutePath());
    return path.endsWith(QDir::separator()) ? path : path + QDir::separator();
}

}  // namespace

QString programFolder() {
    // An empty override falls through, so setProgramFolder with an empty text restores the default
    // lookup.
    QString folder = folderOverride();
    if (folder.isEmpty())
        folder = qEnvironmentVariable("ALBOR8_HOME").trimmed();
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    return asFolder(folder);
}

void setProgramFolder(const QString& folder) {
    folderOverride() = folder;
}

}  // namespace albor
