/*
 * Checks the Decimal fixed-point type and the conversions of Value. A Decimal is built from an
 * integer of digits and a scale, so Decimal(12345, 2) is 123.45. The tests cover reading text and
 * printing it back, arithmetic and comparison between different scales, rounding when the scale
 * changes, and any result beyond 64 bits throwing std::overflow_error. The last test covers how a
 * Value reads empty, text, decimal and date contents, and the ConversionError it raises for text
 * that is not an integer.
 */
#include "platform/value/decimal.h"

#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>

#include "platform/errors/error.h"
#include "platform/value/value.h"

using albor::Decimal;

TEST(Decimal, ParsesAndPrintsExactly) {
    struct Case {
        const char* text;
        const char* printed;
    } cases[] = {{"1234567890123.45", "1234567890123.45"},
                 {"-0.05", "-0.05"},
                 {".5", "0.5"},
                 {"+7", "7"},
                 {"0.00", "0.00"},
                 {" 12.3 ", "12.3"}};
    for (const auto& c : cases) {
        // parse gives back nothing on bad text, so the ASSERT stops the loop before the result is
        // dereferenced. The printed cases show the rules: the scale is kept as written ("0.00"
        // stays "0.00"), ".5" gains a leading zero, "+" is dropped and the surrounding spaces are
        // trimmed.
        auto d = Decimal::parse(QString::fromLatin1(c.text));
        ASSERT_TRUE(d) << c.text;
        EXPECT_EQ(d->toString(), QString::fromLatin1(c.printed)) << c.text;
    }
    // These are refused: empty text, a lone sign, two points, an exponent, a trailing letter, a
    // decimal comma, and twenty digits, which do not fit in 64 bits.
    for (const char* bad : {"", "-", "1.2.3", "1e5", "12a", "1,5", "99999999999999999999"})
        EXPECT_FALSE(Decimal::parse(QString::fromLatin1(bad))) << bad;
}

TEST(Decimal, ArithmeticAndComparisonAcrossScales) {
    const Decimal a(12345, 2);  // 123.45
    const Decimal b(5, 1);      // 0.5
    EXPECT_EQ((a + b).toString(), "123.95");
    EXPECT_EQ((b - a).toString(), "-122.95");
    EXPECT_EQ(Decimal(500, 3), Decimal(5, 1));
    EXPECT_LT(Decimal(-1, 0), Decimal(1, 5));
    // INT64_MIN has no positive counterpart, yet it prints whole: -9223372036854775808 with the
    // point two places in.
    EXPECT_EQ(Decimal(INT64_MIN, 2).toString(), "-92233720368547758.08");
}

TEST(Decimal, RescaleRoundsHalfAwayFromZero) {
    // 12.345 becomes 12.35 and -12.345 becomes -12.35, the same size on each side of zero, while
    // 12.344 drops to 12.34.
    EXPECT_EQ(Decimal(12345, 3).rescaled(2).toString(), "12.35");
    EXPECT_EQ(Decimal(-12345, 3).rescaled(2).toString(), "-12.35");
    EXPECT_EQ(Decimal(12344, 3).rescaled(2).toString(), "12.34");
    EXPECT_EQ(Decimal(7, 0).rescaled(2).toString(), "7.00");
}

TEST(Decimal, WhatLeavesSixtyFourBitsIsAnOverflowNotAWrongValue) {
    EXPECT_EQ(Decimal(1, 0).rescaled(18).toString(), "1.000000000000000000");
    // Going from scale 18 to scale 0 divides by 10^18: 9223372036854775807 becomes 9.22…, which
    // rounds to 9.
    EXPECT_EQ(Decimal(INT64_MAX, 18).rescaled(0).toString(), "9");
    // 10^19 does not fit in 64 bits, so scale 19 fails, and so does 10 raised to scale 18.
    // Negating INT64_MIN and adding 1 to INT64_MAX leave the range too, and a negative scale
    // throws the same error.
    const std::function<Decimal()> overflows[] = {
        [] { return Decimal(1, 0).rescaled(19); },
        [] { return Decimal(1, 0).rescaled(99); },
        [] { return Decimal(1, 0).rescaled(-1); },
        [] { return Decimal(10, 0).rescaled(18); },
        [] { return Decimal(1, 19); },
        [] { return -Decimal(INT64_MIN, 0); },
        [] { return Decimal(INT64_MAX, 0) + Decimal(1, 0); },
    };
    for (const auto& overflow : overflows)
        EXPECT_THROW(overflow(), std::overflow_error);
}

TEST(Value, ConversionsFollowTheDatasetReadingRules) {
    using albor::Value;
    EXPECT_EQ(Value().toString(), "");
    EXPECT_EQ(Value().toInteger(), 0);
    EXPECT_EQ(Value(QStringLiteral(" 42 ")).toInteger(), 42);
    EXPECT_EQ(Value(Decimal(1999, 2)).toString(), "19.99");
    EXPECT_EQ(Value(QStringLiteral("10.25")).toDecimal(), Decimal(1025, 2));
    EXPECT_EQ(Value(QDate(2012, 2, 29)).toString(), "29/02/2012");
    try {
        Value(QStringLiteral("abc")).toInteger();
        FAIL();
    } catch (const albor::ConversionError& e) {
        EXPECT_EQ(e.message(), "'abc' is not a valid integer value");
    }
}
