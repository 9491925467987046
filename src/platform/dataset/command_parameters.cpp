/*
 * Rewrites SQL that uses ":NAME" and "?" markers into text that uses only "?", collecting the
 * bound values in the same order as the markers in the output. bindParameters walks the text once.
 * skipUnbound lets it copy quoted literals and comments whole, so markers inside them stay text;
 * an unterminated literal or comment runs to the end of the text.
 */
#include "platform/dataset/command_parameters.h"

#include "platform/errors/error.h"

namespace albor {
namespace {

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Index just past a quoted literal or comment that starts at i, or i when none starts there.
qsizetype skipUnbound(const QString& s, qsizetype i) {
    const QChar c = s[i];
    // A doubled quote inside a literal is still copied verbatim: in 'it''s' the scan copies 'it'
    // and then 's' as two adjacent literals.
    if (c == u'\'' || c == u'"') {
        const qsizetype close = s.indexOf(c, i + 1);
        return close < 0 ? s.size() : close + 1;
    }
    if (s.mid(i, 2) == QLatin1String("--")) {
        const qsizetype end = s.indexOf(u'\n', i);
        return end < 0 ? s.size() : end + 1;
    }
    if (s.mid(i, 2) == QLatin1String("/*")) {
        const qsizetype end = s.indexOf(QLatin1String("*/"), i + 2);
        return end < 0 ? s.size() : end + 2;
    }
    return i;
}

}  // namespace

BoundCommand bindParameters(const QString& text, const QHash<QString, Value>& named,
                            const std::vector<Value>& positional) {
    BoundCommand out;
    std::size_t nextPositional = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        if (const qsizetype after = skipUnbound(text, i); after != i) {
            out.sql += QStringView(text).mid(i, after - i);
            i = after;
        } else if (text[i] == u'?') {
            // Each "?" takes the next positional value in order, and the error counts from 1, so a
            // third "?" with two values reports parameter 3.
            if (nextPositional >= positional.size())
                throw DatasetError(
                    QStringLiteral("No value for parameter %1").arg(nextPositional + 1));
            out.parameters.push_back(positional[nextPositional++]);
            out.sql += u'?';
            ++i;
        } else if (text[i] == u':' && i + 1 < text.size() && isNameChar(text[i + 1]) &&
                   !text[i + 1].isDigit()) {
            // A colon followed by a digit is copied as text, so a time such as "12:30" binds
            // nothing.
            qsizetype end = i + 1;
            while (end < text.size() && isNameChar(text[end]))
                ++end;
            const QString name = text.mid(i + 1, end - i - 1);
            const auto found = named.constFind(name.toUpper());
            if (found == named.constEnd())
                throw DatasetError(QStringLiteral("No value for parameter '%1'").arg(name));
            // A name used twice adds its value twice, once for each "?" it becomes.
            out.parameters.push_back(*found);
            out.sql += u'?';
            i = end;
        } else {
            out.sql += text[i++];
        }
    }
    return out;
}

}  // namespace albor
