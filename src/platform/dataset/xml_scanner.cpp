/*
 * Reads an XML document through a sliding window. buffer_ holds the document's text from position
 * base_ onward; fill appends the next piece from more_ after first dropping everything before
 * keep_. Every position the methods pass around is absolute in the document and becomes a buffer
 * index by subtracting base_. next skips text, declarations, comments and CDATA, then hands over
 * to readStart or readEnd, which keep the stack of open elements and record the root's name once
 * it closes. Element and attribute names are views into buffer_, so they hold only until the
 * buffer next changes.
 */
#include "platform/dataset/xml_scanner.h"

#include <algorithm>

#include "platform/dataset/packet_limits.h"
#include "platform/errors/echoed_text.h"

namespace albor {
namespace {

// '<' also ends a name, so a tag such as "<a<" stops at the second '<' instead of swallowing it.
bool endsName(QChar c) {
    return c.isSpace() || c == u'/' || c == u'>' || c == u'=' || c == u'<';
}

}  // namespace

int XmlScanner::line() const {
    // After the text runs out, position_ may lie past the buffer's end, so the count stops at the
    // buffer's end.
    const qint64 upto = std::clamp<qint64>(position_ - base_, 0, buffer_.size());
    return linesDropped_ + static_cast<int>(QStringView(buffer_).left(upto).count(u'\n')) + 1;
}

void XmlScanner::fail(const QString& problem) const {
    throw XmlSyntaxError{QStringLiteral("%1 (linha %2)").arg(problem).arg(line())};
}

void XmlScanner::truncated() const {
    // The message names the innermost element still open, when there is one.
    throw XmlSyntaxError{open_.empty() ? QStringLiteral("o pacote de dados está truncado")
                                       : QStringLiteral("o pacote de dados está truncado dentro "
                                                        "de <%1>")
                                             .arg(echoedText(open_.back()))};
}

// Appends the next piece of text, first dropping what is no longer needed.
bool XmlScanner::fill() {
    if (ended_)
        return false;
    // The newlines in the dropped text are added to linesDropped_ so that line() still counts from
    // the document's start.
    const qint64 drop = keep_ - base_;
    if (drop > 0) {
        linesDropped_ += static_cast<int>(QStringView(buffer_).left(drop).count(u'\n'));
        buffer_.remove(0, drop);
        base_ = keep_;
    }
    const QString piece = more_();
    // An empty piece marks the end; ended_ keeps more_ from being called again.
    if (piece.isEmpty()) {
        ended_ = true;
        return false;
    }
    buffer_ += piece;
    return true;
}

bool XmlScanner::has(qint64 position) {
    // Loops because a single piece may still fall short of the position wanted. Returns false only
    // when the document ends first.
    while (position >= base_ + buffer_.size()) {
        if (!fill())
            return false;
    }
    return true;
}

QStringView XmlScanner::view(qint64 position, qint64 length) const {
    // Does no bounds check of its own; callers make sure of the text with has() first.
    return QStringView(buffer_).mid(position - base_, length);
}

bool XmlScanner::lookingAt(QLatin1String text) {
    // Asks for the text's last character, so "<!--" needs position_ + 3 to be buffered.
    return has(position_ + text.size() - 1) && view(position_, text.size()) == text;
}

// Where `text` next occurs at or after `from`, or -1. With `discardSearched` the text searched
// may be dropped on the way (a long comment is not held).
qint64 XmlScanner::find(QStringView text, qint64 from, bool discardSearched) {
    for (;;) {
        const qsizetype found = QStringView(buffer_).indexOf(text, from - base_);
        if (found >= 0)
            return base_ + found;
        // The next search starts text.size() - 1 characters before the buffer's end, so a match
        // split across two pieces is still found. For "-->" with the buffer ending at 100, the
        // search resumes at 98.
        from = std::max(from, base_ + buffer_.size() - text.size() + 1);
        if (discardSearched)
            keep_ = std::max(keep_, from);
        if (!fill())
            return -1;
    }
}

void XmlScanner::skipPast(QLatin1String terminator) {
    const QString text(terminator);
    const qint64 end = find(text, position_, true);
    if (end < 0)
        truncated();
    position_ = end + text.size();
}

// Text between elements: ignored inside the root, only blanks outside it.
void XmlScanner::skipText() {
    // open_ is empty both before the root starts and after it has closed; the message tells these
    // two cases apart by root_.
    const bool outside = open_.empty();
    while (has(position_) && at(position_) != u'<') {
        if (outside && !at(position_).isSpace()) {
            fail(root_.isEmpty()
                     ? QStringLiteral("há texto antes do primeiro elemento")
                     : QStringLiteral("há conteúdo depois de </%1>").arg(echoedText(root_)));
        }
        ++position_;
        // Text between elements is never needed again, so keep_ follows position_ and fill may
        // discard that text.
        keep_ = position_;
    }
}

void XmlScanner::skipBlanks() {
    // Leaves keep_ alone: blanks are skipped inside a tag, and the tag's start must stay buffered.
    while (has(position_) && at(position_).isSpace())
        ++position_;
}

qint64 XmlScanner::readName() {
    const qint64 start = position_;
    while (has(position_) && !endsName(at(position_)))
        ++position_;
    // A name that runs to the document's end is truncation. The character after the name must also
    // be present, because callers read it next.
    if (!has(position_))
        truncated();
    // An empty name, as in "<>" or "< a", is a fault.
    if (position_ == start)
        fail(QStringLiteral("falta o nome de um elemento ou atributo"));
    return position_ - start;
}

XmlScanner::Event XmlScanner::next() {
    // A self-closing element was never pushed onto open_, so its End comes here without reading
    // any text. If open_ is empty, that element was the root.
    if (pendingEnd_) {
        pendingEnd_ = false;
        if (open_.empty())
            root_ = name_.toString();
        return Event::End;
    }
    // From here the buffer may change, which ends the validity of the previous name_ and of the
    // attribute names.
    keep_ = position_;
    for (;;) {
        skipText();
        if (!has(position_)) {
            if (!open_.empty())
                truncated();
            return Event::Done;
        }
        // Holds the text from '<' onward so that the tag's start stays in the buffer while it is
        // read.
        keep_ = position_;
        // The longer prefixes are tested before "<!", so comments and CDATA are not taken for a
        // plain declaration.
        if (lookingAt(QLatin1String("<?"))) {
            skipPast(QLatin1String("?>"));
        } else if (lookingAt(QLatin1String("<!--"))) {
            skipPast(QLatin1String("-->"));
        } else if (lookingAt(QLatin1String("<![CDATA["))) {
            skipPast(QLatin1String("]]>"));
        } else if (lookingAt(QLatin1String("<!"))) {
            skipPast(QLatin1String(">"));
        } else if (!root_.isEmpty()) {
            fail(QStringLiteral("há conteúdo depois de </%1>").arg(echoedText(root_)));
        } else if (lookingAt(QLatin1String("</"))) {
            return readEnd();
        } else {
            return readStart();
        }
    }
}

XmlScanner::Event XmlScanner::readEnd() {
    position_ += 2;
    const qint64 nameAt = position_;
    const qint64 nameLength = readName();
    skipBlanks();
    if (!has(position_))
        truncated();
    // The view is taken only after the last call to has() in this tag, because fill may move the
    // buffer.
    name_ = view(nameAt, nameLength);
    if (at(position_) != u'>')
        fail(QStringLiteral("marca de fim </%1> malformada").arg(echoedText(name_)));
    ++position_;
    // Covers both an end tag with no open element and one that does not match the innermost open
    // element.
    if (open_.empty() || open_.back() != name_)
        fail(QStringLiteral("marca de fim </%1> inesperada").arg(echoedText(name_)));
    open_.pop_back();
    if (open_.empty())
        root_ = name_.toString();
    return Event::End;
}

XmlScanner::Event XmlScanner::readStart() {
    // The depth is checked before the element is read, so open_ never grows past kMaxDepth.
    if (open_.size() >= static_cast<std::size_t>(packet_limits::kMaxDepth))
        fail(QStringLiteral("mais de %1 elementos um dentro do outro")
                 .arg(packet_limits::kMaxDepth));
    ++position_;
    const qint64 nameAt = position_;
    const qint64 nameLength = readName();
    // Names are placed once the element is whole: reading on may move the text.
    std::vector<std::pair<qint64, qint64>> names;
    attributes_.clear();
    for (;;) {
        skipBlanks();
        if (!has(position_))
            truncated();
        if (at(position_) == u'>') {
            ++position_;
            break;
        }
        if (at(position_) == u'/') {
            // A '/' must be followed by '>', and that character must be present before it is
            // checked.
            if (!has(position_ + 1))
                truncated();
            if (at(position_ + 1) != u'>')
                fail(QStringLiteral("marca <%1> malformada")
                         .arg(echoedText(view(nameAt, nameLength))));
            position_ += 2;
            // The element is not pushed; the next call of next() returns its End.
            pendingEnd_ = true;
            break;
        }
        const qint64 attributeAt = position_;
        const qint64 attributeLength = readName();
        skipBlanks();
        if (!has(position_))
            truncated();
        if (at(position_) != u'=')
            fail(QStringLiteral("o atributo %1 de <%2> não tem valor")
                     .arg(echoedText(view(attributeAt, attributeLength)),
                          echoedText(view(nameAt, nameLength))));
        ++position_;
        skipBlanks();
        names.emplace_back(attributeAt, attributeLength);
        // The value is read first with an empty name. The name's view is set below, once no more
        // text will be pulled in.
        attributes_.emplace_back(QStringView(), readValue());
    }
    // By this point the tag is complete, and has() is not called again before the caller reads
    // these views.
    name_ = view(nameAt, nameLength);
    for (std::size_t a = 0; a < names.size(); ++a)
        attributes_[a].first = view(names[a].first, names[a].second);
    if (!pendingEnd_)
        open_.push_back(name_.toString());
    return Event::Start;
}

QString XmlScanner::readValue() {
    if (!has(position_))
        truncated();
    // Either kind of quote may open the value, and only the same kind closes it, so the other kind
    // may appear inside it.
    const QChar quote = at(position_);
    if (quote != u'"' && quote != u'\'')
        fail(QStringLiteral("o valor de um atributo não está entre aspas"));
    // Passes false because the value's start must stay buffered for the view taken below.
    const qint64 end = find(QStringView(&quote, 1), position_ + 1, false);
    if (end < 0)
        truncated();
    const QStringView raw = view(position_ + 1, end - position_ - 1);
    position_ = end + 1;
    // Only a value that contains '&' goes through unescape.
    return raw.contains(u'&') ? unescape(raw) : raw.toString();
}

QString XmlScanner::unescape(QStringView raw) const {
    // The five entities that XML predefines; any other named entity is a fault.
    static const std::pair<const char16_t*, char16_t> named[] = {
        {u"lt", u'<'}, {u"gt", u'>'}, {u"amp", u'&'}, {u"quot", u'"'}, {u"apos", u'\''}};
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != u'&') {
            out += raw[i];
            continue;
        }
        const qsizetype semicolon = raw.indexOf(u';', i);
        if (semicolon < 0)
            fail(QStringLiteral("uma referência de entidade não foi fechada"));
        const QStringView entity = raw.mid(i + 1, semicolon - i - 1);
        // i jumps to the ';', and the loop's ++i then continues after the reference.
        i = semicolon;
        if (entity.startsWith(u'#')) {
            bool ok = false;
            // "&#x41;" reads "41" in base 16, giving 65. "&#65;" reads the same code in base 10.
            // "&#;" fails because the number is empty.
            const bool hex = entity.size() > 1 && (entity[1] == u'x' || entity[1] == u'X');
            const uint code = entity.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            // Codes above 0x10FFFF lie outside Unicode.
            if (!ok || code > 0x10FFFF)
                fail(QStringLiteral("referência de caractere inválida &%1;")
                         .arg(echoedText(entity)));
            // A code above 0xFFFF needs two UTF-16 units, which fromUcs4 produces.
            if (code > 0xFFFF) {
                const char32_t ucs4 = code;
                out += QString::fromUcs4(&ucs4, 1);
            } else {
                out += QChar(static_cast<char16_t>(code));
            }
            continue;
        }
        bool known = false;
        for (const auto& [entityName, c] : named) {
            if (entity == QStringView(entityName)) {
                out += QChar(c);
                known = true;
            }
        }
        // An unknown entity fails instead of passing through as literal text.
        if (!known)
            fail(QStringLiteral("entidade desconhecida &%1;").arg(echoedText(entity)));
    }
    return out;
}

}  // namespace albor
