/*
 * Replaces named placeholders in a single left-to-right scan. Each key holds its braces, because
 * the whole slice from a '{' to the next '}' is compared against it.
 */
#include "errors/fill_in.h"

namespace albor {

namespace {

const QString* valueOf(QStringView name, const std::vector<std::pair<QString, QString>>& values) {
    for (const auto& [key, value] : values) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

}  // namespace

QString fillIn(const QString& pattern, const std::vector<std::pair<QString, QString>>& values) {
    QString text;
    qsizetype from = 0;
    while (from < pattern.size()) {
        const qsizetype open = pattern.indexOf(u'{', from);
        const qsizetype close = open < 0 ? -1 : pattern.indexOf(u'}', open);
        const QString* value =
            close < 0 ? nullptr : valueOf(QStringView(pattern).mid(open, close - open + 1), values);
        if (!value) {
            // An unmatched '{' is copied alone and scanning resumes just after it, so "{{a}" keeps
            // the first brace and still replaces "{a}".
            const qsizetype end = open < 0 ? pattern.size() : open + 1;
            text += QStringView(pattern).mid(from, end - from);
            from = end;
            continue;
        }
        text += QStringView(pattern).mid(from, open - from);
        text += *value;
        from = close + 1;
    }
    return text;
}

}  // namespace albor
