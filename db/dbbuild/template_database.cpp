#include "dbbuild/template_database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "dbbuild/year_schema.h"
#include "platform/errors/error.h"

namespace albor::dbbuild {
namespace {

QString cachedPath() {
    const QByteArray digest =
        QCryptographicHash::hash(yearSchemaScript().toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("albor8-year-%1.fdb").arg(QString::fromLatin1(digest.left(16))));
}

// Builds beside the final name and renames it into place, so that a reader never sees a
// half-built file; when another process got there first its file is as good as ours.
QString buildTemplate() {
    const QString path = cachedPath();
    if (QFileInfo::exists(path))
        return path;
    QTemporaryDir work(QDir(QDir::tempPath()).filePath(QStringLiteral("albor8-year-XXXXXX")));
    if (!work.isValid())
        throw FileError(QStringLiteral("Cannot create a temporary folder: ") + work.errorString());
    const QString built = work.filePath(QStringLiteral("YEAR.FDB"));
    createYearDatabase(built);
    if (!QFile::rename(built, path) && !QFileInfo::exists(path))
        throw FileError(QStringLiteral("Cannot create the database ") + path);
    return path;
}

}  // namespace

QString yearTemplatePath() {
    static const QString path = buildTemplate();
    return path;
}

}  // namespace albor::dbbuild
