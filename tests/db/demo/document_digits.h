#pragma once

#include <QString>

#include "platform/docs/tax_documents.h"

namespace albor::test {

// A CNPJ (14 digits) or a CPF (11 digits) with valid check digits, with or without its
// punctuation.
inline bool validDocument(const QString& document) {
    return docs::isValidCnpj(document) || docs::isValidCpf(document);
}

}  // namespace albor::test
