/*
 * Checks how DecoupeArguments cuts text and passes a number through. Decoupe turns the filled
 * values into their literal forms, so that a token read as a number (8) can be told from one kept
 * as text ("mot").
 */
#include "controller/expressions/DecoupeArguments.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "controller/values/CValeur.h"

namespace {

// The values as their literal forms.
std::vector<std::string> Decoupe(const char* texte, int capacite = 10)
{
    CValeur argument, valeurs[12];
    if (texte) argument.SetValeur(texte);
    const int n = DecoupeArguments(&argument, valeurs, capacite);
    std::vector<std::string> r;
    for (int i = 0; i < n; ++i) r.push_back(valeurs[i].FormateLitteral().c_str());
    return r;
}

TEST(DecoupeArguments, SplitsAtTopLevelCommas)
{
    using V = std::vector<std::string>;
    // Without a text the argument stays undefined and gives no value, as the empty text does;
    // blanks alone give one 0.
    EXPECT_EQ(Decoupe(nullptr), V{});
    EXPECT_EQ(Decoupe(""), V{});
    EXPECT_EQ(Decoupe("  "), V{"0"});
    EXPECT_EQ(Decoupe("1,,2"), (V{"1", "0", "2"}));
    EXPECT_EQ(Decoupe("1,"), V{"1"});
    EXPECT_EQ(Decoupe("\"a,b\", [1,2], (3,4)"), (V{"\"\"a,b\"\"", "\"[1,2]\"", "\"(3,4)\""}));
    // C notation applies: 010 is octal 8 and 0x1F is 31.
    EXPECT_EQ(Decoupe("010,0x1F,1e3,mot"), (V{"8", "31", "1000.00", "\"mot\""}));
    EXPECT_EQ(Decoupe("1,2,3,4,5,6,7,8,9,10,11,12").size(), 10u);
    EXPECT_EQ(Decoupe("1,2,3", 2).size(), 2u);
}

TEST(DecoupeArguments, ANumberIsOneValue)
{
    CValeur argument, valeurs[10];
    argument.SetValeur(2.5);
    ASSERT_EQ(DecoupeArguments(&argument, valeurs, 10), 1);
    EXPECT_DOUBLE_EQ(valeurs[0].GetReel(), 2.5);
}

} // namespace
