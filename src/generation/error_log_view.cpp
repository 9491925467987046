/*
 * Pairs each entry of an error log with the annex line it names. The log is decoded and split on
 * CR LF, and each entry's "Sequência:N" number is taken. The annex file beside the log is found by
 * name, and only the wanted lines of it are read, in one pass, before the text is assembled.
 */
#include "generation/error_log_view.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "platform/ansi/ansi.h"
#include "platform/errors/error.h"
#include "platform/files/find_file.h"

namespace albor {
namespace {

// Matched case-insensitively and cut from the log's base name to give the annex name:
// "log_erro_REC0212S" gives "REC0212S.TXT".
const QString kLogPrefix = QStringLiteral("log_erro_");

// The annex file the log belongs to, or empty.
QString annexOf(const QString& logPath) {
    const QFileInfo log(logPath);
    const QString name = log.completeBaseName();
    if (!name.startsWith(kLogPrefix, Qt::CaseInsensitive))
        return {};
    return files::findIgnoringCase(log.path(),
                                   name.mid(kLogPrefix.size()) + QStringLiteral(".TXT"));
}

// The lines of the file with those numbers that it has, read once.
QMap<int, QString> linesNumbered(const QString& path, const QSet<int>& wanted) {
    QMap<int, QString> found;
    QFile file(path);
    if (wanted.isEmpty() || !file.open(QIODevice::ReadOnly))
        return found;
    // Reading stops at the highest wanted number or at end of file, so numbers past the file's end
    // are simply absent from the map.
    const int last = *std::max_element(wanted.begin(), wanted.end());
    for (int n = 1; n <= last && !file.atEnd(); ++n) {
        QByteArray line = file.readLine();
        if (!wanted.contains(n))
            continue;
        // Both CR and LF are cut so that the appended line ends only with the newline the caller
        // adds.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        found.insert(n, ansi::decode(line));
    }
    return found;
}

}  // namespace

QString errorLogBesideLines(const QString& logPath) {
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly))
        throw FileError(
            QStringLiteral("Não é possível ler o arquivo %1: %2").arg(logPath, log.errorString()));
    const QStringList entries =
        ansi::decode(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    static const QRegularExpression sequence(QStringLiteral("Sequência:(\\d+)"));
    std::vector<int> numbers;
    QSet<int> wanted;
    for (const QString& entry : entries) {
        const QRegularExpressionMatch m = sequence.match(entry);
        // An entry without a sequence keeps 0 here so that numbers stays aligned with entries by
        // index; 0 never matches, because line numbering starts at 1.
        numbers.push_back(m.hasMatch() ? m.captured(1).toInt() : 0);
        if (numbers.back() > 0)
            wanted.insert(numbers.back());
    }
    const QString annex = annexOf(logPath);
    const QMap<int, QString> lines =
        annex.isEmpty() ? QMap<int, QString>() : linesNumbered(annex, wanted);
    QString text;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        text += entries[i] + u'\n';
        const int n = numbers[static_cast<std::size_t>(i)];
        if (lines.contains(n))
            text += QStringLiteral("    linha %1: %2\n").arg(n).arg(lines[n]);
    }
    return text;
}

}  // namespace albor
