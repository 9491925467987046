/*
 * Handles the per-user copy of the settings file under APPDATA. privateCopyMode reads the file
 * beside the program, perUserSettingsFolder builds the folder, and perUserCopyFolder seeds it on
 * first use.
 */
#include "installation/per_user_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "installation/vorm_ini.h"
#include "platform/ini/ini_file.h"

namespace albor {

QString perUserSettingsFolder(const QString& appData) {
    if (appData.trimmed().isEmpty())
        return {};
    // The separator is taken from APPDATA itself: "/home/u/cfg" gives
    // "/home/u/cfg/Varneck/VORM_8/".
    const QChar separator = appData.contains(u'/') ? u'/' : u'\\';
    return appData + separator + QStringLiteral("Varneck") + separator + QStringLiteral("VORM_8") +
           separator;
}

QString perUserCopyFolder(const QString& fileName, const QString& userFolder,
                          const QString& programFolder) {
    if (userFolder.isEmpty())
        return {};
    const QString copy = userFolder + fileName;
    // A copy is tried only when none exists and the folder could be made. The result of the copy
    // is not checked; the isFile test below decides.
    if (!QFileInfo(copy).isFile() && QDir().mkpath(userFolder))
        QFile::copy(programFolder + fileName, copy);
    return QFileInfo(copy).isFile() ? userFolder : QString();
}

bool privateCopyMode(const QString& programFolder) {
    const IniFile settings(programFolder + kVormIni);
    // Only an exact "S" turns the mode on; "s" or a missing key gives false.
    return settings.readString(kVormSection, QStringLiteral("TERMINAL_SERVICES"),
                               QStringLiteral("N")) == u"S";
}

}  // namespace albor
