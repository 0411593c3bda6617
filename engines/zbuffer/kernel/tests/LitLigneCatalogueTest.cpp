// Reading message catalogue lines stored as 8-bit or 16-bit text.
#include "engines/zbuffer/kernel/LitLigneCatalogue.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The lines of a file holding the given bytes, read as the loader reads them.
std::vector<std::u16string> Lignes(const std::string& octets, bool seize)
{
    FILE* f = std::tmpfile();
    std::fwrite(octets.data(), 1, octets.size(), f);
    std::rewind(f);
    std::vector<std::u16string> lignes;
    std::u16string ligne;
    for (bool premiere = true; LitLigneCatalogue(f, seize, premiere, ligne); premiere = false) lignes.push_back(ligne);
    std::fclose(f);
    return lignes;
}

std::string Seize(const std::u16string& texte)
{
    std::string octets;
    for (char16_t c : texte) {
        octets += char(c & 0xFF);
        octets += char(c >> 8);
    }
    return octets;
}

TEST(LitLigneCatalogue, EightBitLinesLoseTheirLineEndUnlessItIsAlone)
{
    const auto lignes = Lignes("[1,2]=Texte\n\nA\n\xE9t\xE9\nfin", false);
    ASSERT_EQ(lignes.size(), 5u);
    EXPECT_EQ(lignes[0], u"[1,2]=Texte");
    EXPECT_EQ(lignes[1], u"\n");
    EXPECT_EQ(lignes[2], u"A");
    EXPECT_EQ(lignes[3], (std::u16string{0xE9, u't', 0xE9})); // bytes above 127 are not negative
    EXPECT_EQ(lignes[4], u"fin");                             // a last line without a line end keeps all
}

TEST(LitLigneCatalogue, SixteenBitLinesLoseTheMarkAndTheirCarriageReturnAndLineFeed)
{
    const std::u16string texte = u"\uFEFF[3,4]=\u00C9t\u00E9\r\n\r\nx\u010Ay\r\ndernier";
    const auto lignes = Lignes(Seize(texte), true);
    ASSERT_EQ(lignes.size(), 4u);
    EXPECT_EQ(lignes[0], u"[3,4]=\u00C9t\u00E9");
    EXPECT_EQ(lignes[1], u"");
    EXPECT_EQ(lignes[2], u"x\u010Ay"); // a character whose low byte is a line feed stays whole
    EXPECT_EQ(lignes[3], u"dernier");
}

TEST(LitLigneCatalogue, LongLinesAreReadWhole)
{
    const std::string longue(9000, 'm');
    const auto lignes = Lignes(longue + "\nz\n", false);
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[0].size(), 9000u);
    EXPECT_EQ(lignes[1], u"z");
}

TEST(LitLigneCatalogue, NoFileOrTheEndOfTheFileAnswersFalse)
{
    std::u16string ligne = u"garde";
    EXPECT_FALSE(LitLigneCatalogue(nullptr, false, true, ligne));
    EXPECT_EQ(ligne, u"garde");
    EXPECT_TRUE(Lignes("", false).empty());
    EXPECT_TRUE(Lignes(Seize(u"\uFEFF"), true).empty());
}

} // namespace
