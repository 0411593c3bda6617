// The program-information fields: labels cut into parts, all fields shown at first.
#include <gtest/gtest.h>

#include "ui/programs/NCInfoProgramme.h"

namespace {

// The split stops after four separators, so the fifth part keeps the remainder, "//" included:
// "a//b//c//d//e//f" ends with "e//f". A leading "//" gives an empty first part.
TEST(NCInfoProgramme, CutsALabelIntoAtMostFiveParts)
{
    const struct {
        const char* libelle;
        const char* parties[5];
    } cas[] = {
        {"Outil", {"Outil", "", "", "", ""}},
        {"Outil//Numero", {"Outil", "Numero", "", "", ""}},
        {"a//b//c//d//e//f", {"a", "b", "c", "d", "e//f"}},
        {"//x", {"", "x", "", "", ""}},
    };
    for (const auto& c : cas) {
        NCInfoProgramme::NCInfoElement e;
        e.SetLibelle(c.libelle);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(e.parties[k], c.parties[k]) << c.libelle << " part " << k;
    }
}

TEST(NCInfoProgramme, EveryFieldIsShownAndTheListGrowsWhenAddressed)
{
    NCInfoProgramme info;
    EXPECT_EQ(info.champs.GetNombre(), 57u);
    EXPECT_EQ(info.champsAnnexes.GetNombre(), 9u);
    for (UINT n = 0; n < 57; ++n) EXPECT_TRUE(info.IsAffiche(n)) << n;
    // Asking about a field past the end is enough to grow the list, to index + 1 entries (70 gives
    // 71), so the count of 57 must be checked before this call.
    EXPECT_TRUE(info.IsAffiche(70));
    EXPECT_EQ(info.champs.GetNombre(), 71u);
    NCInfoProgramme::NCInfoElement e;
    e.LitValeur("0");
    EXPECT_FALSE(e.coche);
    // A value other than "1" also ticks the field.
    e.LitValeur("2");
    EXPECT_TRUE(e.coche);
}

} // namespace
