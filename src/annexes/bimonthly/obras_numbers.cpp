/*
 * Turns a works-register code kept as text into the integer the works file writes. Blanks around
 * it are trimmed. A blank gives 0 or throws, as `blank` chooses, and any text that `toLongLong`
 * rejects throws a ConversionError.
 */
#include "annexes/bimonthly/obras_numbers.h"

#include "platform/errors/error.h"

namespace albor {

std::int64_t registerNumber(const Value& text, const QString& column, const QString& owner,
                            WhenBlank blank) {
    const QString trimmed = text.toString().trimmed();
    if (trimmed.isEmpty()) {
        if (blank == WhenBlank::Zero)
            return 0;
        throw ConversionError(QStringLiteral("A coluna %1 %2 está vazia.").arg(column, owner));
    }
    bool ok = false;
    // Base 10, so " 007 " gives 7, while "12a" or "1.5" fails.
    const qlonglong number = trimmed.toLongLong(&ok, 10);
    if (!ok)
        throw ConversionError(QStringLiteral("A coluna %1 %2 contém \"%3\", que não é um número.")
                                  .arg(column, owner, text.toString()));
    return number;
}

}  // namespace albor
