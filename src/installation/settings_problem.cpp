#include "installation/settings_problem.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "installation/vorm_ini.h"
#include "platform/errors/echoed_text.h"
#include "platform/ini/ini_lines.h"
#include "platform/ini/ini_sections.h"
#include "platform/ini/ini_syntax.h"

namespace albor {
namespace {

// The first year the product's data can have: its dates begin in the last century.
constexpr int kFirstWorkingYear = 1900;

// Far above any real VORM.INI (a few kilobytes).
constexpr qint64 kLargestSettingsFile = 1 << 20;

// Control bytes no text editor writes into a settings file (tab, line ends and the old
// end-of-file mark aside); a file holding them is something else, or UTF-16.
bool isText(const QByteArray& bytes) {
    return std::none_of(bytes.begin(), bytes.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 && b != '\t' && b != '\r' && b != '\n' && b != 0x1A;
    });
}

bool hasSection(const ini::Lines& lines, QLatin1String section) {
    for (const ini::Line& line : lines.lines()) {
        const auto name = ini::sectionName(line.text());
        if (name && name->compare(section, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A problem of the file itself, before its content; empty when its bytes can be read.
QString fileProblem(const QString& iniPath, const QString& where, QByteArray& bytes) {
    const QFileInfo info(iniPath);
    if (!info.exists())
        return QStringLiteral("%1 não encontrado em %2").arg(kVormIni, where);
    if (info.isDir())
        return QStringLiteral("%1 em %2 é uma pasta, não um arquivo de configurações")
            .arg(kVormIni, where);
    QFile file(iniPath);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 em %2 não pode ser lido: %3")
            .arg(kVormIni, where, file.errorString());
    bytes = file.read(kLargestSettingsFile + 1);
    return {};
}

bool isWorkingYear(const QString& text) {
    if (text.size() != 4 ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    return text.toInt() >= kFirstWorkingYear;
}

}  // namespace

QString settingsProblem(const QString& iniPath) {
    const QString where = echoedPath(QFileInfo(iniPath).absolutePath());
    QByteArray bytes;
    if (QString problem = fileProblem(iniPath, where, bytes); !problem.isEmpty())
        return problem;
    return settingsContentProblem(bytes, where);
}

QString settingsContentProblem(const QByteArray& bytes, const QString& where) {
    if (bytes.size() > kLargestSettingsFile || !isText(bytes))
        return QStringLiteral("%1 em %2 não é um arquivo de configurações de texto")
            .arg(kVormIni, where);
    const ini::Lines lines = ini::Lines::parse(bytes);
    if (!hasSection(lines, kVormSection))
        return QStringLiteral("%1 em %2 não tem a seção [%3]").arg(kVormIni, where, kVormSection);
    const QString year =
        ini::readValue(lines, kVormSection, QStringLiteral("Ano")).value_or(QString());
    if (year.isEmpty())
        return QStringLiteral("%1 em %2: falta a chave Ano (o exercício, com quatro dígitos)")
            .arg(kVormIni, where);
    if (!isWorkingYear(year))
        return QStringLiteral(
                   "%1 em %2: Ano=%3 não é um exercício de quatro dígitos a partir de %4")
            .arg(kVormIni, where, echoedText(year))
            .arg(kFirstWorkingYear);
    return {};
}

}  // namespace albor
