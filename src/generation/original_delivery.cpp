/*
 * Picks, among the given names, the files in the folder that are first deliveries. Each name is
 * found whatever its case, and a file counts only when its first 18 bytes can be read, the first
 * is '0' and the one at offset 17 is 'O'.
 */
#include "generation/original_delivery.h"

#include <QFile>
#include <QFileInfo>

#include "platform/files/find_file.h"

namespace albor {
namespace {

// Every annex file's header: "0", the kind (10), the year (4), the bimester (2), then `tipo`.
constexpr qsizetype kTipoAt = 17;

bool isOriginal(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(kTipoAt + 1);
    return header.size() == kTipoAt + 1 && header.front() == '0' && header.back() == 'O';
}

}  // namespace

QStringList originalDeliveries(const QString& folder, const QStringList& fileNames) {
    QStringList originals;
    for (const QString& name : fileNames) {
        const QString path = files::findIgnoringCase(folder, name);
        if (!path.isEmpty() && isOriginal(path))
            originals << QFileInfo(path).fileName();
    }
    return originals;
}

}  // namespace albor
