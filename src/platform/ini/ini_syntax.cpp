/*
 * Parses one settings line into a section name, or into a key with the position of its value.
 * Positions count in the untrimmed line, so a write can replace just the value; only spaces and
 * tabs count as blanks around it.
 */
#include "platform/ini/ini_syntax.h"

namespace albor::ini {
namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

qsizetype skipBlanksForward(QStringView line, qsizetype from) {
    while (from < line.size() && isBlank(line[from]))
        ++from;
    return from;
}

qsizetype skipBlanksBackward(QStringView line, qsizetype end, qsizetype floor) {
    while (end > floor && isBlank(line[end - 1]))
        --end;
    return end;
}

bool isEnclosedInQuotes(QStringView value) {
    if (value.size() < 2)
        return false;
    const QChar first = value.front();
    return (first == u'"' || first == u'\'') && value.back() == first;
}

}  // namespace

std::optional<QString> sectionName(QStringView line) {
    const QStringView text = line.trimmed();
    if (!text.startsWith(u'['))
        return std::nullopt;
    // The last "]" closes the name, so "[a]b]" names "a]b" and "[a] ; x" names "a".
    const qsizetype close = text.lastIndexOf(u']');
    if (close < 0)
        return std::nullopt;
    return text.mid(1, close - 1).trimmed().toString();
}

std::optional<KeyLine> keyLine(QStringView line) {
    const QStringView text = line.trimmed();
    if (text.startsWith(u';') || text.startsWith(u'['))
        return std::nullopt;
    // Searched in the untrimmed line so that valueStart and valueEnd index the text withValue
    // rewrites. The first "=" splits key from value.
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    KeyLine key;
    key.key = line.left(equals).trimmed().toString();
    if (key.key.isEmpty())
        return std::nullopt;
    key.valueStart = skipBlanksForward(line, equals + 1);
    // The floor stops the end at the start: "k=   " gives valueStart == valueEnd == 5.
    key.valueEnd = skipBlanksBackward(line, line.size(), key.valueStart);
    return key;
}

QString valueOf(QStringView line, const KeyLine& key) {
    QStringView value = line.mid(key.valueStart, key.valueEnd - key.valueStart);
    if (isEnclosedInQuotes(value))
        value = value.mid(1, value.size() - 2);
    return value.toString();
}

}  // namespace albor::ini
