#pragma once

#include <QChar>
#include <QString>

namespace albor {

// How paths are written on the workstation running the program. The settings use
// Windows' conventions; elsewhere workstation paths take "/" and the product folder keeps
// the name the settings give it, since a case-sensitive file system would not find it
// upper-cased.
struct PathConventions {
    QChar separator;              // of the workstation's paths
    bool upperCaseProductFolder;  // the cut after the product folder writes "VORM_8"
    QString programFolder;        // where the settings file lies, ending with a separator

    static PathConventions windows(const QString& programFolder);
    static PathConventions native(const QString& programFolder);
    // The running system's conventions with the program's folder (see programFolder()).
    static PathConventions native();

    // The path cut after the product folder "VORM_8" (found without regard to case): the
    // text before it followed by the folder's name. A path without it is returned whole.
    QString cutAfterProductFolder(const QString& path) const;

    // Whether the path stands on its own: from a root or a drive, or on a server ("srv:/x").
    bool isAbsolute(const QString& path) const;
    // The path, a relative one taken from the program's folder.
    QString anchored(const QString& path) const;
};

}  // namespace albor
