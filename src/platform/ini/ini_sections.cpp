/*
 * Locates and changes keys in parsed lines. findSection finds the first header of the name and the
 * lines before the next header; findKey finds the first matching key line within them. writeValue
 * then rewrites the value in place, inserts the key after the section's last key, or appends a new
 * section at the end.
 */
#include "platform/ini/ini_sections.h"

#include "platform/ini/ini_syntax.h"

namespace albor::ini {
namespace {

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where the first section of the given name lies: its header line and the line after
// its last line.
struct SectionSpan {
    std::size_t header = 0;
    std::size_t end = 0;
};

std::optional<SectionSpan> findSection(const Lines& lines, const QString& section) {
    const auto& all = lines.lines();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto name = sectionName(all[i].text());
        if (!name || !sameName(*name, section))
            continue;
        std::size_t end = i + 1;
        // A section ends at the next header of any name, so keys under a later duplicate header
        // are never found.
        while (end < all.size() && !sectionName(all[end].text()))
            ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> findKey(const Lines& lines, const SectionSpan& span,
                                   const QString& key) {
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        const auto parsed = keyLine(lines.lines()[i].text());
        if (parsed && sameName(parsed->key, key))
            return i;
    }
    return std::nullopt;
}

// New keys go after the last key of the section, so that comments and blank lines that
// precede the next section stay with it.
std::size_t insertionPoint(const Lines& lines, const SectionSpan& span) {
    // With no key yet, the new key goes right below the header. In "[A]", "x=1", ";note", "[B]" it
    // lands after x=1, before the comment.
    std::size_t after = span.header;
    for (std::size_t i = span.header + 1; i < span.end; ++i)
        if (keyLine(lines.lines()[i].text()))
            after = i;
    return after + 1;
}

QString withValue(const QString& line, const QString& value) {
    const auto parsed = keyLine(line);
    // Only called for lines findKey matched, so parsed is present. The key, the blanks around the
    // value and any enclosing quotes' span are kept in place: " k = 'old' " becomes " k = new ".
    return line.left(parsed->valueStart) + value + line.mid(parsed->valueEnd);
}

QString keyText(const QString& key, const QString& value) {
    return key + u'=' + value;
}

void appendSection(Lines& lines, const QString& section, const QString& key, const QString& value) {
    const auto& all = lines.lines();
    // A blank line separates the new section from a last line with text. `all` refers to the live
    // vector, so each insert lands after the one before.
    if (!all.empty() && !all.back().text().trimmed().isEmpty())
        lines.insert(all.size(), {});
    lines.insert(all.size(), u'[' + section + u']');
    lines.insert(all.size(), keyText(key, value));
}

}  // namespace

std::optional<QString> readValue(const Lines& lines, const QString& section, const QString& key) {
    const auto span = findSection(lines, section);
    if (!span)
        return std::nullopt;
    const auto index = findKey(lines, *span, key);
    if (!index)
        return std::nullopt;
    const QString line = lines.lines()[*index].text();
    return valueOf(line, *keyLine(line));
}

void writeValue(Lines& lines, const QString& section, const QString& key, const QString& value) {
    const auto span = findSection(lines, section);
    if (!span) {
        appendSection(lines, section, key, value);
    } else if (const auto index = findKey(lines, *span, key)) {
        lines.replaceText(*index, withValue(lines.lines()[*index].text(), value));
    } else {
        lines.insert(insertionPoint(lines, *span), keyText(key, value));
    }
}

}  // namespace albor::ini
