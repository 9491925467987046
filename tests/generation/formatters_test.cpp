/*
 * Checks the helpers that build fixed-width record fields: amount and text padding, zero and blank
 * fill, leap years, the character check, money fields and number pictures. The last test renders a
 * one-field record layout under four default locales and then restores the saved default, so its
 * expected digits must come out the same whatever the machine's locale.
 */
#include "generation/formatters.h"

#include <gtest/gtest.h>
#include <QLocale>

#include "generation/record_layout.h"
#include "platform/text/number_format.h"

using namespace albor;

// TamValor drops every separator and puts the sign first. It pads with zeros so that sign plus
// digits fill the width, and keeps a longer result whole. For example, "-123,45" at width 14 is
// the sign, 8 zeros and 12345. "-1,00" at width 3 is already 4 characters, so it stays "-100".
TEST(Formatters, TamValor) {
    struct Case {
        const char* text;
        int width;
        const char* expected;
    } cases[] = {
        {"1234,56", 14, "00000000123456"},
        {"-123,45", 14, "-0000000012345"},
        {"0,00", 14, "00000000000000"},
        {"1.234.567,89", 14, "00000123456789"},
        {"37", 10, "0000000037"},
        {"", 14, "00000000000000"},
        {"123456789012,34", 14, "12345678901234"},
        {"1234567890123,45", 14, "123456789012345"},  // longer than the width: whole
        {"-1,00", 3, "-100"},
        {"5", 2, "05"},
    };
    // The text and width are streamed into the failure message so a failing row names its case.
    for (const auto& c : cases)
        EXPECT_EQ(TamValor(QString::fromUtf8(c.text), c.width), QString::fromUtf8(c.expected))
            << c.text << " width " << c.width;
}

// TamString pads on the right with blanks and never cuts. CR and LF count as characters, so
// "A\r\nB" is 4 long and gets one blank. zero prefixes that many zeros, and zero or a negative
// count adds none.
TEST(Formatters, TextsZerosAndBlanks) {
    EXPECT_EQ(TamString("ABC", 5), "ABC  ");
    EXPECT_EQ(TamString("ABCDEF", 5), "ABCDEF");
    EXPECT_EQ(TamString("A\r\nB", 5), "A\r\nB ");
    EXPECT_EQ(zero(3, "7"), "0007");
    EXPECT_EQ(zero(0, "7"), "7");
    EXPECT_EQ(zero(-2, "7"), "7");
    EXPECT_EQ(Vazio(3), "   ");
    EXPECT_EQ(Vazio(-1), "");
}

// Covers both century cases: 1900 divides by 100 but not 400, while 2000 divides by 400.
TEST(Formatters, LeapYears) {
    EXPECT_TRUE(AnoBiSexto(2012));
    EXPECT_FALSE(AnoBiSexto(2013));
    EXPECT_FALSE(AnoBiSexto(1900));
    EXPECT_TRUE(AnoBiSexto(2000));
}

// Digits only, letters and digits, a trailing blank, a tab, empty and blanks-only all give false.
// Punctuation, a leading blank and an accented letter give true.
TEST(Formatters, VerifAlfaNum) {
    struct Case {
        const char* text;
        bool expected;
    } cases[] = {{"12345678000190", false},
                 {"12.345.678/0001-90", true},
                 {" 123", true},
                 {"123 ", false},
                 {"", false},
                 {"   ", false},
                 {"AbC9", false},
                 {"José", true},
                 {"12\t", false}};
    for (const auto& c : cases)
        EXPECT_EQ(Verif_AlfaNum(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// The outputs read Decimal(5, 1) as 0.5 and print it as 50 hundredths, with the sign counted
// inside the 14 characters.
TEST(Formatters, MoneyFieldIsExactAtAnySize) {
    EXPECT_EQ(moneyField(Decimal(-12345, 2)), "-0000000012345");
    EXPECT_EQ(moneyField(Decimal(0, 2)), "00000000000000");
    EXPECT_EQ(moneyField(Decimal(5, 1)), "00000000000050");
    EXPECT_EQ(moneyField(Decimal(99999999999, 2)), "00099999999999");
    // Past 10^9 the cents are kept (floating formatting at precision 11 would drop them).
    EXPECT_EQ(moneyField(Decimal(123456789012, 2)), "00123456789012");
}

// A leading # lets the number grow past the zero count. "," groups with "." in the output, the
// decimal mark prints as ",", and the section after ";" formats negatives. A zero at scale 4 still
// prints two decimals.
TEST(NumberFormat, Pictures) {
    struct Case {
        const char* pattern;
        Decimal value;
        const char* expected;
    } cases[] = {
        {"#0000", Decimal(7, 0), "0007"},
        {"#0000", Decimal(12345, 0), "12345"},
        {"00000000000000", Decimal(1234567000190LL, 0), "01234567000190"},
        {"#,0.00;-#,0.00", Decimal(123456789, 2), "1.234.567,89"},
        {"#,0.00;-#,0.00", Decimal(-5, 2), "-0,05"},
        {"###,##0.00;-###,##0.00;", Decimal(12345, 1), "1.234,50"},
        {"###,##0.00;-###,##0.00;", Decimal(-7, 0), "-7,00"},
        {"###,##0.00;-###,##0.00;", Decimal(0, 4), "0,00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::picture(QString::fromLatin1(c.pattern), c.value),
                  QString::fromUtf8(c.expected))
            << c.pattern;
    // Chains the picture into TamValor, the path the budget-guideline amounts take: 1.234,50
    // becomes 123450 padded to 14.
    EXPECT_EQ(TamValor(text::picture("###,##0.00;-###,##0.00;", Decimal(12345, 1)), 14),
              "00000000123450");
}

// The amounts of the budget-guidelines files: a currency value (four decimals), the picture
// "###,##0.00;-###,##0.00;", then TamValor with width 14; the same digits whatever the
// machine's locale.
TEST(Formatters, LdoMoneyIsExactWhateverTheLocale) {
    // A one-field layout; record number 1 renders a line that ends in CR LF.
    const RecordLayout layout("1", {field::ldoMoney("V")});
    const struct {
        Value value;
        const char* expected;
    } cases[] = {
        {Decimal(12345, 1), "00000000123450"},         // 1234.5
        {Decimal(-7, 0), "-0000000000700"},            // -7
        {Decimal(-150025, 2), "-0000000150025"},       // -1500.25
        {Value(), "00000000000000"},                   // null
        {Decimal(0, 2), "00000000000000"},             // zero prints as the positive form
        {Decimal(123456789012, 2), "00123456789012"},  // past 10^9 the cents stay
        {1234567890.12, "00123456789012"},             // a dataset file's float
        {Decimal(1250, 4), "00000000000013"},          // 0.125: half away from zero
        {Decimal(-1250, 4), "-0000000000013"},
        {Decimal(12496, 5), "00000000000013"},  // 0.12496 is kept as currency 0.1250 first
    };
    // Only EXPECT macros run inside the loop, so a failure never skips the restore of the default
    // locale below.
    const QLocale saved;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::Portuguese, QLocale::Brazil)}) {
        QLocale::setDefault(locale);
        for (const auto& c : cases)
            EXPECT_EQ(layout.renderFields(RecordSource({{"V", c.value}}), 1).line(),
                      QString::fromLatin1(c.expected) + "\r\n")
                << locale.name().toStdString() << " " << c.expected;
    }
    QLocale::setDefault(saved);
}
