#include "platform/dataset/xml_scanner.h"

namespace albor {
namespace {

bool endsName(QChar c) {
    return c.isSpace() || c == u'/' || c == u'>' || c == u'=' || c == u'<';
}

}  // namespace

int XmlScanner::line() const {
    return static_cast<int>(QStringView(s_).left(std::min(i_, s_.size())).count(u'\n')) + 1;
}

void XmlScanner::fail(const QString& problem) const {
    throw XmlSyntaxError{QStringLiteral("%1 (line %2)").arg(problem).arg(line())};
}

void XmlScanner::truncated() const {
    throw XmlSyntaxError{
        open_.empty()
            ? QStringLiteral("the packet is truncated")
            : QStringLiteral("the packet is truncated inside <%1>").arg(open_.back().toString())};
}

void XmlScanner::skipPast(QLatin1String terminator) {
    const qsizetype end = s_.indexOf(terminator, i_);
    if (end < 0)
        truncated();
    i_ = end + terminator.size();
}

void XmlScanner::skipBlanks() {
    while (i_ < s_.size() && s_[i_].isSpace())
        ++i_;
}

QStringView XmlScanner::readName() {
    const qsizetype start = i_;
    while (i_ < s_.size() && !endsName(s_[i_]))
        ++i_;
    if (i_ >= s_.size())
        truncated();
    if (i_ == start)
        fail(QStringLiteral("an element or attribute name is missing"));
    return QStringView(s_).mid(start, i_ - start);
}

XmlScanner::Event XmlScanner::next() {
    if (pendingEnd_) {
        pendingEnd_ = false;
        name_ = open_.back();
        open_.pop_back();
        return Event::End;
    }
    for (;;) {
        const qsizetype lt = s_.indexOf(u'<', i_);
        if (lt < 0) {
            if (!open_.empty())
                truncated();
            i_ = s_.size();
            return Event::Done;
        }
        i_ = lt;
        const QStringView rest = QStringView(s_).mid(i_);
        if (rest.startsWith(u"<?")) {
            skipPast(QLatin1String("?>"));
        } else if (rest.startsWith(u"<!--")) {
            skipPast(QLatin1String("-->"));
        } else if (rest.startsWith(u"<![CDATA[")) {
            skipPast(QLatin1String("]]>"));
        } else if (rest.startsWith(u"<!")) {
            skipPast(QLatin1String(">"));
        } else if (rest.startsWith(u"</")) {
            return readEnd();
        } else {
            return readStart();
        }
    }
}

XmlScanner::Event XmlScanner::readEnd() {
    i_ += 2;
    name_ = readName();
    skipBlanks();
    if (i_ >= s_.size())
        truncated();
    if (s_[i_] != u'>')
        fail(QStringLiteral("malformed end tag </%1>").arg(name_.toString()));
    ++i_;
    if (open_.empty() || open_.back() != name_)
        fail(QStringLiteral("unexpected end tag </%1>").arg(name_.toString()));
    open_.pop_back();
    return Event::End;
}

XmlScanner::Event XmlScanner::readStart() {
    ++i_;
    name_ = readName();
    attributes_.clear();
    for (;;) {
        skipBlanks();
        if (i_ >= s_.size())
            truncated();
        if (s_[i_] == u'>') {
            ++i_;
            break;
        }
        if (s_[i_] == u'/') {
            if (i_ + 1 >= s_.size())
                truncated();
            if (s_[i_ + 1] != u'>')
                fail(QStringLiteral("malformed tag <%1>").arg(name_.toString()));
            i_ += 2;
            pendingEnd_ = true;
            break;
        }
        const QStringView attribute = readName();
        skipBlanks();
        if (i_ >= s_.size())
            truncated();
        if (s_[i_] != u'=')
            fail(QStringLiteral("attribute %1 of <%2> has no value")
                     .arg(attribute.toString(), name_.toString()));
        ++i_;
        skipBlanks();
        attributes_.emplace_back(attribute, readValue());
    }
    open_.push_back(name_);
    return Event::Start;
}

QString XmlScanner::readValue() {
    if (i_ >= s_.size())
        truncated();
    const QChar quote = s_[i_];
    if (quote != u'"' && quote != u'\'')
        fail(QStringLiteral("an attribute value is not quoted"));
    const qsizetype end = s_.indexOf(quote, i_ + 1);
    if (end < 0)
        truncated();
    const QStringView raw = QStringView(s_).mid(i_ + 1, end - i_ - 1);
    i_ = end + 1;
    return raw.contains(u'&') ? unescape(raw) : raw.toString();
}

QString XmlScanner::unescape(QStringView raw) const {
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
            fail(QStringLiteral("an entity reference is not closed"));
        const QStringView entity = raw.mid(i + 1, semicolon - i - 1);
        i = semicolon;
        if (entity.startsWith(u'#')) {
            bool ok = false;
            const bool hex = entity.size() > 1 && (entity[1] == u'x' || entity[1] == u'X');
            const uint code = entity.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            if (!ok || code > 0x10FFFF)
                fail(QStringLiteral("bad character reference &%1;").arg(entity));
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
        if (!known)
            fail(QStringLiteral("unknown entity &%1;").arg(entity));
    }
    return out;
}

}  // namespace albor
