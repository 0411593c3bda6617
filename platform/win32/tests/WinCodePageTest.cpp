/*
 * Checks conversions between code page 1252, UTF-8 and wide text, including what happens to input
 * that has no equivalent.
 */
#include "platform/win32/WinCodePage.h"

#include <gtest/gtest.h>

TEST(WinCodePage, EveryByteRoundTripsThroughUtf8AndWide)
{
    std::string tous;
    // Starts at 1, so the zero byte is not covered.
    for (int c = 1; c < 256; ++c) tous += char(c);
    EXPECT_EQ(Utf8VersCp1252(Cp1252VersUtf8(tous)), tous);
    EXPECT_EQ(WideVersCp1252(Cp1252VersWide(tous)), tous);
    EXPECT_EQ(Utf8VersWide(Cp1252VersUtf8(tous)), Cp1252VersWide(tous));
    EXPECT_EQ(WideVersUtf8(Cp1252VersWide(tous)), Cp1252VersUtf8(tous));
}

TEST(WinCodePage, KnownCharacters)
{
    EXPECT_EQ(Cp1252VersUtf8("\x80\xE9\x9C"), "\xE2\x82\xAC\xC3\xA9\xC5\x93");
    EXPECT_EQ(Cp1252VersWide("\x80\xE9"), std::wstring(L"\u20AC\u00E9"));
    EXPECT_EQ(WideVersCp1252(L"a\u4E2D\u0152"), "a?\x8C");
    EXPECT_EQ(Utf8VersCp1252("x\xC3"), "x?"); // cut sequence
    // The literal is split because the "a" would otherwise be read as a further hex digit of the
    // escape.
    EXPECT_EQ(Utf8VersCp1252("\xFF"
                             "a\xE2\x82"),
              "?a??");
    EXPECT_EQ(Utf8VersCp1252("\xF0\x9F\x98\x80"), "?"); // outside the code page
}

TEST(WinCodePage, ACommandLineWordIsTakenAsUtf8OnlyWhenItIsWellFormed)
{
    EXPECT_TRUE(EstUtf8("plain"));
    // The last three bytes are a well-formed U+FFFD, which must not be mistaken for a decoding
    // failure.
    EXPECT_TRUE(EstUtf8("J\xC3\xA9r\xC3\xB4me \xEF\xBF\xBD"));
    EXPECT_FALSE(EstUtf8("J\xE9r\xF4me"));
    EXPECT_FALSE(EstUtf8("x\xC3"));
    EXPECT_EQ(TexteArgument("J\xC3\xA9r\xC3\xB4me"), "J\xE9r\xF4me");
    EXPECT_EQ(TexteArgument("J\xE9r\xF4me"), "J\xE9r\xF4me");
}
