#include "platform/ini/ini_file.h"

#include <QFile>
#include <QSaveFile>
#include <optional>

#include "platform/errors/error.h"
#include "platform/ini/ini_lines.h"
#include "platform/ini/ini_syntax.h"

namespace albor {
namespace {

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

ini::Lines load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ini::Lines::parse({});
    return ini::Lines::parse(file.readAll());
}

void save(const QString& path, const ini::Lines& lines) {
    QSaveFile file(path);
    file.setDirectWriteFallback(true);  // a shared folder may refuse the temporary file
    if (!file.open(QIODevice::WriteOnly) || file.write(lines.content()) < 0 || !file.commit())
        throw FileError(
            QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString()));
}

// Where the first section of the given name lies: its header line and the line after
// its last line.
struct SectionSpan {
    std::size_t header = 0;
    std::size_t end = 0;
};

std::optional<SectionSpan> findSection(const ini::Lines& lines, const QString& section) {
    const auto& all = lines.lines();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto name = ini::sectionName(all[i].text());
        if (!name || !sameName(*name, section))
            continue;
        std::size_t end = i + 1;
        while (end < all.size() && !ini::sectionName(all[end].text()))
            ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> findKey(const ini::Lines& lines, const SectionSpan& span,
                                   const QString& key) {
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        const auto parsed = ini::keyLine(lines.lines()[i].text());
        if (parsed && sameName(parsed->key, key))
            return i;
    }
    return std::nullopt;
}

// New keys go after the last key of the section, so that comments and blank lines that
// precede the next section stay with it.
std::size_t insertionPoint(const ini::Lines& lines, const SectionSpan& span) {
    std::size_t after = span.header;
    for (std::size_t i = span.header + 1; i < span.end; ++i)
        if (ini::keyLine(lines.lines()[i].text()))
            after = i;
    return after + 1;
}

QString withValue(const QString& line, const QString& value) {
    const auto parsed = ini::keyLine(line);
    return line.left(parsed->valueStart) + value + line.mid(parsed->valueEnd);
}

QString keyText(const QString& key, const QString& value) {
    return key + u'=' + value;
}

void appendSection(ini::Lines& lines, const QString& section, const QString& key,
                   const QString& value) {
    const auto& all = lines.lines();
    if (!all.empty() && !all.back().text().trimmed().isEmpty())
        lines.insert(all.size(), {});
    lines.insert(all.size(), u'[' + section + u']');
    lines.insert(all.size(), keyText(key, value));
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
    const ini::Lines lines = load(path_);
    const auto span = findSection(lines, section);
    if (!span)
        return defaultValue;
    const auto index = findKey(lines, *span, key);
    if (!index)
        return defaultValue;
    const QString line = lines.lines()[*index].text();
    return ini::valueOf(line, *ini::keyLine(line));
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    refuseLineBreaks(section, key, value);
    ini::Lines lines = load(path_);
    const auto span = findSection(lines, section);
    if (!span) {
        appendSection(lines, section, key, value);
    } else if (const auto index = findKey(lines, *span, key)) {
        lines.replaceText(*index, withValue(lines.lines()[*index].text(), value));
    } else {
        lines.insert(insertionPoint(lines, *span), keyText(key, value));
    }
    save(path_, lines);
}

}  // namespace albor
