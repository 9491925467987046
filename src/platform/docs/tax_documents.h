#pragma once

#include <QString>

// The check digits of the federal registers' numbers: CPF (persons, 11 digits) and CNPJ
// (companies, 14 digits). A number is accepted bare ("12345678909") or with its usual
// punctuation ("123.456.789-09", "11.222.333/0001-81"); any other character, a wrong length
// or a number of one repeated digit is invalid.
namespace albor::docs {

bool isValidCpf(const QString& text);
bool isValidCnpj(const QString& text);

}  // namespace albor::docs
