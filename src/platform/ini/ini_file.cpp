/*
 * Reads and writes single settings values, loading and parsing the whole file on every call. A
 * write changes the parsed lines and saves them all back. A file that cannot be read counts as
 * empty, so reading falls back to the default. Line breaks are checked before the file is touched,
 * so a refused write changes nothing on disk.
 */
#include "platform/ini/ini_file.h"

#include <QFile>
#include <QSaveFile>

#include "platform/errors/error.h"
#include "platform/ini/ini_lines.h"
#include "platform/ini/ini_sections.h"

namespace albor {
namespace {

ini::Lines load(const QString& path) {
    QFile file(path);
    // An unopened file parses as no lines, so readString returns its default and writeString
    // starts from an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return ini::Lines::parse({});
    return ini::Lines::parse(file.readAll());
}

void save(const QString& path, const ini::Lines& lines) {
    QSaveFile file(path);
    file.setDirectWriteFallback(true);  // a shared folder may refuse the temporary file
    // commit() is what publishes the written bytes. A failure to open, write or commit throws
    // FileError carrying Qt's reason.
    if (!file.open(QIODevice::WriteOnly) || file.write(lines.content()) < 0 || !file.commit())
        throw FileError(
            QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString()));
}

bool hasLineBreak(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n');
}

void refuseLineBreaks(const QString& section, const QString& key, const QString& value) {
    const QString part = hasLineBreak(section) ? QStringLiteral("o nome da seção")
                         : hasLineBreak(key)   ? QStringLiteral("o nome da chave")
                         : hasLineBreak(value) ? QStringLiteral("o valor de ") + key
                                               : QString();
    if (!part.isEmpty())
        throw LineBreakError(QStringLiteral("Nada foi gravado: ") + part +
                             QStringLiteral(" contém uma quebra de linha, que não cabe no "
                                            "arquivo de configuração."));
}

}  // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    return ini::readValue(load(path_), section, key).value_or(defaultValue);
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    refuseLineBreaks(section, key, value);
    ini::Lines lines = load(path_);
    ini::writeValue(lines, section, key, value);
    save(path_, lines);
}

}  // namespace albor
