/*
 * Splits stored bytes into lines after each LF, keeping each line's own ending, and joins them
 * back byte for byte. An edit re-encodes only the line it touches, and new lines take the file's
 * chosen ending.
 */
#include "platform/ini/ini_lines.h"

#include "platform/ansi/ansi.h"

namespace albor::ini {
namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");
const QByteArray kLf = QByteArrayLiteral("\n");

QByteArray endingUsedBy(const QByteArray& content) {
    // Any CR LF makes CR LF the choice, even in a file mostly LF. Content with no line break,
    // empty content included, gets CR LF.
    if (content.contains(kCrLf))
        return kCrLf;
    if (content.contains(kLf))
        return kLf;
    return kCrLf;
}

Line lineFrom(QByteArray raw) {
    if (raw.endsWith(kCrLf))
        return {raw.chopped(2), kCrLf};
    if (raw.endsWith(kLf))
        return {raw.chopped(1), kLf};
    return {std::move(raw), {}};
}

}  // namespace

QString Line::text() const {
    return ansi::decode(body);
}

Lines Lines::parse(const QByteArray& content) {
    Lines result;
    result.ending_ = endingUsedBy(content);
    qsizetype start = 0;
    while (start < content.size()) {
        // Splitting on LF alone leaves a lone CR inside a body: "a\r\nb" gives "a" ending in CR LF
        // and "b" with no ending.
        const qsizetype newline = content.indexOf('\n', start);
        const qsizetype end = newline < 0 ? content.size() : newline + 1;
        result.lines_.push_back(lineFrom(content.mid(start, end - start)));
        start = end;
    }
    return result;
}

QByteArray Lines::content() const {
    QByteArray out;
    for (const Line& line : lines_)
        out += line.body + line.ending;
    return out;
}

QByteArray Lines::lineEnding() const {
    return ending_;
}

void Lines::replaceText(std::size_t index, const QString& text) {
    lines_.at(index).body = ansi::encode(text);
}

void Lines::insert(std::size_t index, const QString& text) {
    // Inserting after a last line that has no ending would glue the new text onto it, so that line
    // first takes the file's ending.
    if (index > 0 && lines_[index - 1].ending.isEmpty())
        lines_[index - 1].ending = ending_;
    const auto at = lines_.begin() + static_cast<std::ptrdiff_t>(index);
    lines_.insert(at, Line{ansi::encode(text), ending_});
}

}  // namespace albor::ini
