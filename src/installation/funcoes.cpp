/*
 * Finds the folder holding the settings file and turns path codes into real paths. ArquivoIni
 * chooses between the program's folder and the user's private copy. CaminhoSistema reads the path
 * settings from the file found there, resolves the code, anchors relative results at the program's
 * folder and creates the single folder the code asks for.
 */
#include "installation/funcoes.h"

#include <QDir>
#include <QFileInfo>

#include "installation/exception_handler_hook.h"
#include "installation/path_codes.h"
#include "installation/path_settings.h"
#include "installation/per_user_settings.h"
#include "installation/vorm_ini.h"
#include "platform/errors/error.h"

namespace albor {
namespace {

// An empty name means the code asks for no folder. QDir::mkdir makes one level only, so a missing
// parent ends in FileError.
void createMissingFolder(const QString& folder) {
    if (folder.isEmpty() || QFileInfo(folder).isDir())
        return;
    if (!QDir().mkdir(folder))
        throw FileError(QStringLiteral("Não é possível criar o diretório: ") + folder);
}

}  // namespace

QString ArquivoIni(const QString& fileName) {
    return ArquivoIni(fileName, PathConventions::native());
}

QString ArquivoIni(const QString& fileName, const PathConventions& conventions) {
    // Every settings lookup goes through here, so the handler is in place before any settings file
    // is read.
    installExceptionHandler();
    const QString& programFolder = conventions.programFolder;
    if (!privateCopyMode(programFolder))
        return programFolder;
    const QString userFolder = perUserCopyFolder(
        fileName, perUserSettingsFolder(qEnvironmentVariable("APPDATA")), programFolder);
    // A blank APPDATA or a per-user copy that could not be made falls back to the program's own
    // folder.
    return userFolder.isEmpty() ? programFolder : userFolder;
}

QString CaminhoSistema(const QString& code) {
    return CaminhoSistema(code, PathConventions::native());
}

QString CaminhoSistema(const QString& code, const PathConventions& conventions) {
    const QString iniPath = ArquivoIni(kVormIni, conventions) + kVormIni;
    const PathResolution resolution =
        resolvePathCode(code, readPathSettings(iniPath, conventions), conventions);
    // A folder the settings leave relative is the program's, where the product starts,
    // never the folder the program happened to be started from.
    createMissingFolder(conventions.anchored(resolution.folderToCreate));
    return conventions.anchored(resolution.path);
}

}  // namespace albor
