#include "generation/folder_lock.h"

#include <QDir>
#include <QFileInfo>

namespace albor {

namespace {

const QString kLockName = QStringLiteral(".albor8-geracao.lock");

// The names the output files write beside the final ones: "REC0212S.TXT.tmp",
// "log_erro_REC0212S.dat.tmp" and the earlier log kept aside while the new pair goes in.
bool isTemporaryOfAnnexFile(const QString& name) {
    return name.endsWith(QStringLiteral(".tmp"), Qt::CaseInsensitive) &&
           (name.contains(QStringLiteral(".TXT."), Qt::CaseInsensitive) ||
            name.startsWith(QStringLiteral("log_erro_"), Qt::CaseInsensitive));
}

}  // namespace

FolderLock::FolderLock(const QString& folder) : lock_(QDir(folder).filePath(kLockName)) {
    acquired_ = lock_.tryLock(0);
    if (acquired_)
        removeLeftovers(folder);
}

// Files and links only: a link is removed itself, never what it points to.
void FolderLock::removeLeftovers(const QString& folder) const {
    const QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (isTemporaryOfAnnexFile(entry.fileName()))
            QFile::remove(entry.filePath());
    }
}

QString folderLockedMessage() {
    return QStringLiteral(
        "Outra geração está gravando nesta pasta. Aguarde o seu término e "
        "gere os arquivos novamente.");
}

}  // namespace albor
