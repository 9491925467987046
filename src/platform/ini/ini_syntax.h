#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// How one line of a settings file reads, with the rules of Windows profile files.
namespace albor::ini {

// The name of the section a header line such as "[VORM]" opens, blanks trimmed;
// nothing for any other line.
std::optional<QString> sectionName(QStringView line);

// A "key=value" line: the key (blanks trimmed) and where the value stands in the line,
// its surrounding blanks excluded (valueStart == valueEnd for an empty value).
struct KeyLine {
    QString key;
    qsizetype valueStart = 0;
    qsizetype valueEnd = 0;
};

// Nothing for comments (";"), section headers, lines without "=" and lines whose key is blank.
std::optional<KeyLine> keyLine(QStringView line);

// The value a key line gives: its trimmed text, without a pair of matching
// enclosing quotes (single or double).
QString valueOf(QStringView line, const KeyLine& key);

}  // namespace albor::ini
