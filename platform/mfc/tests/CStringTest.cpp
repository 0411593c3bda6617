/*
 * Pins down the edge cases of the string class: out-of-range slices, searches, in-place
 * replacement, case folding, trimming, formatting and direct buffer access.
 */
#include "platform/mfc/CString.h"

#include <gtest/gtest.h>

TEST(CString, SlicesClampToTheText)
{
    CString s("Orvanix");
    EXPECT_STREQ(s.Mid(4), "nix");
    EXPECT_STREQ(s.Mid(4, 2), "ni");
    EXPECT_STREQ(s.Mid(10), "");
    // A negative start counts as 0 and the length stays 3.
    EXPECT_STREQ(s.Mid(-2, 3), "Orv");
    EXPECT_STREQ(s.Left(20), "Orvanix");
    EXPECT_STREQ(s.Right(3), "nix");
    EXPECT_STREQ(s.Right(0), "");
}

TEST(CString, FindAndReplace)
{
    CString s("a\\b\\c");
    EXPECT_EQ(s.Find('\\'), 1);
    EXPECT_EQ(s.Find('\\', 2), 3);
    EXPECT_EQ(s.Find('x'), -1);
    EXPECT_EQ(s.ReverseFind('\\'), 3);
    EXPECT_EQ(s.Find("b\\"), 2);
    EXPECT_EQ(s.Replace('\\', '/'), 2);
    EXPECT_STREQ(s, "a/b/c");
    CString t("aaa");
    // Inserted text is not searched again, or this replacement would never end.
    EXPECT_EQ(t.Replace("a", "aa"), 3);
    EXPECT_STREQ(t, "aaaaaa");
}

TEST(CString, CaseFoldingCoversWindows1252Letters)
{
    CString s("\xC9t\xE9 Z");
    s.MakeLower();
    EXPECT_STREQ(s, "\xE9t\xE9 z");
    s.MakeUpper();
    EXPECT_STREQ(s, "\xC9T\xC9 Z");
    EXPECT_EQ(CString("Version FT").CompareNoCase("version ft"), 0);
    // Plain byte order would give the opposite sign, as 'a' is 97 and 'A' is 65.
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
}

TEST(CString, TrimAndFormat)
{
    CString s("  x = 1 \t\n");
    s.TrimLeft();
    s.TrimRight();
    EXPECT_STREQ(s, "x = 1");
    CString f;
    f.Format("%s = %d", "Version", 3);
    EXPECT_STREQ(f, "Version = 3");
    CString big;
    big.Format("%s", std::string(5000, 'q').c_str());
    EXPECT_EQ(big.GetLength(), 5000);
}

TEST(CString, BufferReleaseTakesTheWrittenLength)
{
    CString s;
    char* p = s.GetBuffer(10);
    p[0] = 'o';
    p[1] = 'k';
    // ReleaseBuffer without a length measures up to this zero, hence 2.
    p[2] = 0;
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 2);
    EXPECT_STREQ(s, "ok");
}
