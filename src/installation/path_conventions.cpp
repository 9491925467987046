/*
 * Describes how workstation paths are written on the running system. It also holds the checks that
 * place relative settings paths under the program's folder. cutAfterProductFolder drops whatever
 * follows the product folder's name.
 */
#include "installation/path_conventions.h"

#include "installation/program_folder.h"

namespace albor {
namespace {

const QString kProductFolder = QStringLiteral("VORM_8");

}  // namespace

PathConventions PathConventions::windows(const QString& programFolder) {
    return {u'\\', true, programFolder};
}

PathConventions PathConventions::native(const QString& programFolder) {
#ifdef Q_OS_WIN
    return windows(programFolder);
#else
    return {u'/', false, programFolder};
#endif
}

PathConventions PathConventions::native() {
    return native(albor::programFolder());
}

QString PathConventions::cutAfterProductFolder(const QString& path) const {
    // The first occurrence is used. "C:\Sis\vorm_8\Dados\" gives "C:\Sis\VORM_8" when upper-casing
    // is on and "C:\Sis\vorm_8" when it is off, with no trailing separator either way.
    const qsizetype at = path.indexOf(kProductFolder, 0, Qt::CaseInsensitive);
    if (at < 0)
        return path;
    const QString name =
        upperCaseProductFolder ? kProductFolder : path.mid(at, kProductFolder.size());
    return path.left(at) + name;
}

bool PathConventions::isAbsolute(const QString& path) const {
    if (path.startsWith(u'/') || path.startsWith(u'\\'))
        return true;
    // A drive ("C:\") or a server ("srv:/dados"): a colon before the first separator.
    const qsizetype colon = path.indexOf(u':');
    const qsizetype slash = path.indexOf(separator);
    // With separator '\': "C:\x" has its colon at 1, before the slash at 2, so it is absolute;
    // "dir\a:b" has its slash first, so it is relative. ":x" has its colon at 0 and is not
    // absolute.
    return colon > 0 && (slash < 0 || colon < slash);
}

QString PathConventions::anchored(const QString& path) const {
    // An empty path stays empty, so a code that names no folder is not turned into the program's
    // folder.
    return path.isEmpty() || isAbsolute(path) ? path : programFolder + path;
}

}  // namespace albor
