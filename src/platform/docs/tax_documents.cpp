#include "platform/docs/tax_documents.h"

#include <vector>

namespace albor::docs {
namespace {

// The digits of the number without its punctuation; empty when anything else is in it.
std::vector<int> digitsOf(const QString& text) {
    std::vector<int> digits;
    for (const QChar c : text.trimmed()) {
        if (c == u'.' || c == u'-' || c == u'/')
            continue;
        if (c < u'0' || c > u'9')
            return {};
        digits.push_back(c.unicode() - u'0');
    }
    return digits;
}

bool allEqual(const std::vector<int>& digits) {
    for (const int d : digits)
        if (d != digits.front())
            return false;
    return true;
}

// Modulo 11 over the first `count` digits, weighted from the right 2, 3, 4, ...; the CNPJ's
// weights go back to 2 after 9.
int checkDigit(const std::vector<int>& digits, std::size_t count, bool cnpj) {
    int sum = 0;
    for (std::size_t j = 0; j < count; ++j) {
        const int weight = 2 + static_cast<int>(cnpj ? j % 8 : j);
        sum += digits[count - 1 - j] * weight;
    }
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

bool valid(const QString& text, std::size_t length, bool cnpj) {
    const std::vector<int> digits = digitsOf(text);
    if (digits.size() != length || allEqual(digits))
        return false;
    const std::size_t base = length - 2;
    return digits[base] == checkDigit(digits, base, cnpj) &&
           digits[base + 1] == checkDigit(digits, base + 1, cnpj);
}

}  // namespace

bool isValidCpf(const QString& text) {
    return valid(text, 11, false);
}

bool isValidCnpj(const QString& text) {
    return valid(text, 14, true);
}

}  // namespace albor::docs
