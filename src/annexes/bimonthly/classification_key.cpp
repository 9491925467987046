#include "annexes/bimonthly/classification_key.h"

namespace albor {
namespace {

// Codes are joined by a character that no code holds.
constexpr QChar kSeparator = QChar(0x1F);

QString withoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

}  // namespace

std::optional<QString> classificationKey(std::initializer_list<Value> codes) {
    QString key;
    for (const Value& code : codes) {
        if (code.isNull())
            return std::nullopt;
        key += withoutTrailingBlanks(code.toString());
        key += kSeparator;
    }
    return key;
}

}  // namespace albor
