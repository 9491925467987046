// Numbers in the register grids and edits read and written the Brazilian way.

#include <gtest/gtest.h>

#include "platform/ui/qt/number_text.h"
#include "platform/value/decimal.h"

namespace albor::ui {
namespace {

// Decimal(150025, 2) is 1500.25 and is shown as "1.500,25": a dot groups the thousands and a comma
// marks the fraction. A float shows only the digits it needs, so 1234567.0 has no fraction part.
// Integers are not grouped, strings pass through unchanged, and an empty value gives empty text.
TEST(NumberText, AFractionIsShownWithThousandsGroupedAndADecimalComma) {
    EXPECT_EQ(shownText(FieldType::Decimal, Value(Decimal(150025, 2))), "1.500,25");
    EXPECT_EQ(shownText(FieldType::Decimal, Value(Decimal(18600000, 2))), "186.000,00");
    EXPECT_EQ(shownText(FieldType::Decimal, Value(Decimal(-123456789012, 2))), "-1.234.567.890,12");
    EXPECT_EQ(shownText(FieldType::Decimal, Value(Decimal(-99900, 2))), "-999,00");
    EXPECT_EQ(shownText(FieldType::Decimal, Value(Decimal(100000, 2))), "1.000,00");
    EXPECT_EQ(shownText(FieldType::Float, Value(0.5)), "0,5");
    EXPECT_EQ(shownText(FieldType::Float, Value(1234567.0)), "1.234.567");
    EXPECT_EQ(shownText(FieldType::Integer, Value(std::int64_t{10001})), "10001");
    EXPECT_EQ(shownText(FieldType::String, Value(QStringLiteral("1.1.1.2.04"))), "1.1.1.2.04");
    EXPECT_EQ(shownText(FieldType::Decimal, Value()), "");
}

// Each case holds a field type, the text the user typed and the text expected once it is read.
TEST(NumberText, TypedNumbersAreReadTheBrazilianWay) {
    struct Case {
        FieldType type;
        const char* typed;
        const char* read;
    } cases[] = {
        {FieldType::Decimal, "1.500,25", "1500.25"}, {FieldType::Decimal, "1500,25", "1500.25"},
        {FieldType::Decimal, " 1.500 ", "1500"},     {FieldType::Decimal, "1.234.567", "1234567"},
        {FieldType::Decimal, "-2.000,5", "-2000.5"}, {FieldType::Decimal, "1500.25", "1500.25"},
        {FieldType::Decimal, "1.5", "1.5"},          {FieldType::Float, "0,75", "0.75"},
        {FieldType::Decimal, "abc", "abc"},          {FieldType::String, "1.500,25", "1.500,25"},
        {FieldType::Integer, "1.500", "1.500"},
    };
    // "1.500,25" loses its grouping dot and its comma becomes a point, giving "1500.25". " 1.500 "
    // reads as 1500, while "1.5" and "1500.25" keep their point. Non-numeric text, String fields
    // and Integer fields come back as they were typed. The typed text streamed with each check
    // names the failing case.
    for (const Case& c : cases)
        EXPECT_EQ(typedText(c.type, QString::fromUtf8(c.typed)).toString(),
                  QString::fromUtf8(c.read))
            << c.typed;
}

}  // namespace
}  // namespace albor::ui
