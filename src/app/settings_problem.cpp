#include "app/settings_problem.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "app/vorm_ini.h"
#include "platform/errors/echoed_text.h"
#include "platform/ini/ini_file.h"
#include "platform/ini/ini_lines.h"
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

bool hasSection(const QByteArray& bytes, QLatin1String section) {
    const ini::Lines lines = ini::Lines::parse(bytes);
    for (const ini::Line& line : lines.lines()) {
        const auto name = ini::sectionName(line.text());
        if (name && name->compare(section, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A problem of the file itself; empty when it reads as a settings file.
QString fileProblem(const QString& iniPath, const QString& where) {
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
    const QByteArray bytes = file.read(kLargestSettingsFile + 1);
    if (bytes.size() > kLargestSettingsFile || !isText(bytes))
        return QStringLiteral("%1 em %2 não é um arquivo de configurações de texto")
            .arg(kVormIni, where);
    if (!hasSection(bytes, kVormSection))
        return QStringLiteral("%1 em %2 não tem a seção [%3]").arg(kVormIni, where, kVormSection);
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
    if (QString problem = fileProblem(iniPath, where); !problem.isEmpty())
        return problem;
    const QString year = IniFile(iniPath).readString(kVormSection, QStringLiteral("Ano"));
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
