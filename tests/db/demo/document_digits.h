#pragma once

#include <QString>

namespace albor::test {

// The published check-digit rules of CNPJ (14 digits) and CPF (11 digits), applied to a
// document with its punctuation; anything else is not a valid document.
inline int checkDigit(const QString& digits, int firstWeight, int restartAt) {
    int sum = 0;
    int weight = firstWeight;
    for (const QChar c : digits) {
        sum += c.digitValue() * weight;
        weight = weight == 2 ? restartAt : weight - 1;
    }
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

inline bool validDocument(QString document) {
    document.remove(QLatin1Char('.')).remove(QLatin1Char('/')).remove(QLatin1Char('-'));
    for (const QChar c : document)
        if (!c.isDigit())
            return false;
    if (document.size() != 14 && document.size() != 11)
        return false;
    const bool cnpj = document.size() == 14;
    const qsizetype base = document.size() - 2;
    const int first = checkDigit(document.left(base), cnpj ? 5 : 10, cnpj ? 9 : 0);
    const int second = checkDigit(document.left(base + 1), cnpj ? 6 : 11, cnpj ? 9 : 0);
    return document[base].digitValue() == first && document[base + 1].digitValue() == second;
}

}  // namespace albor::test
