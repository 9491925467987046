/*
 * Checks the ansi codec: decoding all 256 byte values gives 256 characters that encode back to the
 * same bytes, the 0x80–0x9F range follows the code page's own characters rather than Latin-1, and
 * unmappable characters encode as '?' and fail representable.
 */
#include "platform/ansi/ansi.h"

#include <gtest/gtest.h>

namespace ansi = albor::ansi;

TEST(Ansi, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = ansi::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(ansi::encode(text), all);
    EXPECT_TRUE(ansi::representable(text));
}

TEST(Ansi, HighRangeUsesTheCodePageNotLatin1) {
    EXPECT_EQ(ansi::decode("\x80\x93\x94\x96\x9C"), QString::fromUtf8("€“”–œ"));
    EXPECT_EQ(ansi::decode("a\xE7\xE3o"), QString::fromUtf8("ação"));
    EXPECT_EQ(ansi::encode(QString::fromUtf8("São João — “ok” €")),
              QByteArray("S\xE3o Jo\xE3o \x97 \x93ok\x94 \x80"));
}

TEST(Ansi, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(ansi::encode(QString::fromUtf8("αβ→ok")), QByteArray("???ok"));
    EXPECT_FALSE(ansi::representable(QString::fromUtf8("ação→")));
}
