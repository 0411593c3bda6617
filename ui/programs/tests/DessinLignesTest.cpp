// The text a program row shows: its annotations stripped as the style asks, then cut by the
// view's column offset less the row's own indent.
#include <gtest/gtest.h>

#include "ui/programs/DessinLignes.h"

namespace {

TEST(DessinLignes, RowTextIsStrippedThenCutByTheOffsetBeyondItsIndent)
{
    struct Cas {
        const char* texte;
        int niveau;
        int decalage;
        bool crochets;
        const char* affiche;
    } cas[] = {
        {"N10 G1 X5", 0, 0, false, "N10 G1 X5"},
        {"N10 G1 X5", 0, 4, false, "G1 X5"},
        {"N10 G1 X5", 2, 4, false, "0 G1 X5"},   // two levels of indent count in the offset
        {"N10 G1 X5", 4, 4, false, "N10 G1 X5"}, // indented as deep as the offset: whole
        {"N10", 0, 3, false, ""},                // cut to nothing
        {"N10", 0, 9, false, ""},                // offset past the end
        {"[C] N10 G1", 0, 0, true, " N10 G1"},
        {"[C] N10 G1", 0, 1, true, "N10 G1"}, // cut after stripping
    };
    for (const Cas& c : cas) {
        NCProgString ligne{CString(c.texte)};
        ligne.niveau = c.niveau;
        NCStyleLignes style;
        style.decalage = c.decalage;
        style.crochets = c.crochets;
        EXPECT_EQ(std::string(TexteAffiche(ligne, style).c_str()), c.affiche)
            << c.texte << " level " << c.niveau << " offset " << c.decalage;
    }
}

} // namespace
