#include "platform/docs/tax_documents.h"

#include <gtest/gtest.h>

using albor::docs::isValidCnpj;
using albor::docs::isValidCpf;

namespace {

struct Case {
    const char* number;
    bool valid;
};

}  // namespace

TEST(TaxDocuments, CpfCheckDigits) {
    const Case cases[] = {
        {"111.444.777-35", true},      {"11144477735", true},
        {"123.456.789-09", true},      {"52998224725", true},
        {"000.000.001-91", true},      {" 12345678909   ", true},
        {"111.444.777-36", false},                                 // second check digit wrong
        {"111.444.777-45", false},                                 // first check digit wrong
        {"123.456.789-90", false},     {"111.111.111-11", false},  // one repeated digit
        {"00000000000", false},        {"1234567890", false},      // ten digits
        {"123456789090", false},       {"", false},
        {"123 456 789 09", false},     {"123.456.789-0X", false},
        {"11.222.333/0001-81", false},  // a CNPJ is not a CPF
    };
    for (const Case& c : cases)
        EXPECT_EQ(isValidCpf(QString::fromLatin1(c.number)), c.valid) << c.number;
}

TEST(TaxDocuments, CnpjCheckDigits) {
    const Case cases[] = {
        {"11.222.333/0001-81", true},  {"11222333000181", true},
        {"11.444.777/0001-61", true},  {"00.000.000/0001-91", true},
        {"12345678000195", true},      {"46.123.456/0001-40", true},
        {"11.222.333/0001-80", false},                                 // second check digit wrong
        {"11.222.333/0001-71", false},                                 // first check digit wrong
        {"12.345.678/0001-90", false}, {"11.111.111/1111-11", false},  // one repeated digit
        {"00000000000000", false},     {"1122233300018", false},       // thirteen digits
        {"112223330001810", false},    {"", false},
        {"11.222.333/0001-8l", false}, {"111.444.777-35", false},  // a CPF is not a CNPJ
    };
    for (const Case& c : cases)
        EXPECT_EQ(isValidCnpj(QString::fromLatin1(c.number)), c.valid) << c.number;
}
