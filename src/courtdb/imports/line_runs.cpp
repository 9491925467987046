/*
 * Maps a field number given as text to a line through the first run that holds it. For example,
 * run {10, 14, 100} maps field 12 to "102".
 */
#include "courtdb/imports/line_runs.h"

namespace albor::courtdb {

QString lineOfField(std::span<const LineRun> runs, const QString& campo) {
    bool ok = false;
    const int field = campo.trimmed().toInt(&ok);
    if (!ok)
        return {};
    for (const LineRun& run : runs)
        if (field >= run.firstField && field <= run.lastField)
            return QString::number(run.firstLine + field - run.firstField);
    return {};
}

}  // namespace albor::courtdb
