#include "data/stored_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/files/find_file.h"

namespace albor {
namespace {

const QString kTakenInPrefix = QStringLiteral("_IMPORTADO_");

QFileInfo pathInfo(const QString& path) {
    return QFileInfo(QDir::fromNativeSeparators(path));
}

}  // namespace

QString storeKey(const QString& path) {
    const QString upper = path.toUpper();
    qsizetype lastSeparator = -1;
    for (const QChar separator : {u'/', u'\\', u':'})
        lastSeparator = std::max(lastSeparator, upper.lastIndexOf(separator));
    return upper.mid(lastSeparator + 1);
}

QString fileAtPath(const QString& path) {
    const QFileInfo info = pathInfo(path);
    return files::findIgnoringCase(info.path(), info.fileName());
}

void markTakenIn(const QString& file, const QString& path) {
    const QFileInfo info = pathInfo(path);
    const QString markedName = kTakenInPrefix + info.fileName();
    if (!files::findIgnoringCase(info.path(), markedName).isEmpty())
        return;
    // A name that cannot be given is ignored: the file is then taken in again by the next call.
    QFile::rename(file, QDir(info.path()).filePath(markedName));
}

}  // namespace albor
