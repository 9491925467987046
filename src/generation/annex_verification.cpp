/*
 * Checks annex files on disk. The catalogue recognises a file by its name, and each line is then
 * read with its end removed, decoded and handed to the record check. Its raw bytes are scanned for
 * stray CR, control characters and bytes Windows-1252 does not define, and its ending is judged. A
 * line reaches the check before that line's byte and ending problems are reported. A folder is
 * checked file by file in name order, and files the catalogue does not recognise are skipped.
 */
#include "generation/annex_verification.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/ansi/ansi.h"
#include "platform/errors/error.h"

namespace albor {
namespace {

// The five bytes Windows-1252 leaves undefined.
bool undefinedInCodePage(unsigned char b) {
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

QString hex(unsigned char b) {
    // Width 2, base 16 and '0' fill give "0x9d"; toUpper makes "0X9D", and the replace restores
    // the lower x, giving "0x9D".
    return QStringLiteral("0x%1").arg(b, 2, 16, QLatin1Char('0')).toUpper().replace(u'X', u'x');
}

// Problems of a line's bytes, the line end taken off.
void checkBytes(const QByteArray& content, AnnexFileCheck& check) {
    for (qsizetype i = 0; i < content.size(); ++i) {
        const auto b = static_cast<unsigned char>(content[i]);
        // Columns are counted from 1 in bytes, which in a single-byte code page is also the
        // character position.
        const QString column = QString::number(i + 1);
        // A CR left at this point is not part of a closing CR LF, which was already chopped. It is
        // tested before the control range because CR is also below 0x20.
        if (b == '\r')
            check.problem(QStringLiteral("CR solto na coluna ") + column);
        else if (b < 0x20 || b == 0x7F)
            check.problem(
                QStringLiteral("caractere de controle %1 na coluna %2").arg(hex(b), column));
        else if (undefinedInCodePage(b))
            check.problem(QStringLiteral("byte %1 na coluna %2 não é um caractere do Windows-1252")
                              .arg(hex(b), column));
    }
}

}  // namespace

std::optional<FileVerdict> verifyAnnexFile(const AnnexCatalogue& catalogue, const QString& path) {
    const std::optional<RecognisedFile> recognised = recogniseAnnexFile(catalogue, path);
    if (!recognised)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(
            QStringLiteral("Não é possível ler o arquivo %1: %2").arg(path, file.errorString()));
    AnnexFileCheck check(*recognised->entry, recognised->bim, recognised->yy);
    while (!file.atEnd()) {
        QByteArray raw = file.readLine();
        QString ending;
        // readLine keeps the LF, so only a last line with no LF at all reaches the final branch.
        if (raw.endsWith("\r\n"))
            raw.chop(2);
        else if (raw.endsWith('\n')) {
            raw.chop(1);
            ending = QStringLiteral("a linha termina só com LF, sem CR");
        } else {
            ending = QStringLiteral("a última linha não termina com CR LF");
        }
        check.line(ansi::decode(raw));
        checkBytes(raw, check);
        if (!ending.isEmpty())
            check.problem(ending);
    }
    // The device's error is checked after the loop rather than trusting the loop's end, and a read
    // failure becomes FileError.
    if (file.error() != QFileDevice::NoError)
        throw FileError(
            QStringLiteral("Não é possível ler o arquivo %1: %2").arg(path, file.errorString()));
    check.end();
    return FileVerdict{QFileInfo(path).fileName(), check.lines(), check.problems()};
}

std::vector<FileVerdict> verifyAnnexFolder(const AnnexCatalogue& catalogue, const QString& folder) {
    std::vector<FileVerdict> verdicts;
    // QDir::Files lists only files, sorted by name, so the verdicts follow the names' order.
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        if (auto verdict = verifyAnnexFile(catalogue, f.filePath()))
            verdicts.push_back(std::move(*verdict));
    return verdicts;
}

QString verdictText(const FileVerdict& verdict) {
    QString text;
    for (const LineProblem& p : verdict.problems)
        text += QStringLiteral("%1:%2: %3\n").arg(verdict.fileName).arg(p.line).arg(p.text);
    text += QStringLiteral("%1: %2 linha(s), ").arg(verdict.fileName).arg(verdict.lines);
    text += verdict.clean() ? QStringLiteral("sem problemas\n")
                            : QStringLiteral("%1 problema(s)\n").arg(verdict.problems.size());
    return text;
}

}  // namespace albor
