// The simulator's command line: switches by letter in either case, values with or without a
// blank, quotes removed, hyphens inside values kept.
#include <gtest/gtest.h>

#include "ui/app/NCListeParamApp.h"

namespace {

// Each row is parsed on its own and all six results are compared, so a switch that is absent is
// checked as well as one that is present. A repeated switch keeps its first value: "-u premier -u
// second" gives "premier". A lone hyphen and the unknown -x set nothing, and -u after them is
// still read.
TEST(NCListeParamApp, CutsTheLineIntoSwitchesWithTheirValues)
{
    struct Cas {
        const char* ligne;
        // Expected presence of -u, -j, -s and -b, in that order; "-bxyz -sabc" sets the last two
        // whatever text is stuck to them.
        bool u, j, s, b;
        const char* utilisateur;
        const char* fichier;
    } cas[] = {
        {"-u \"Jean Dupont\" -j plan.ovn", true, true, false, false, "Jean Dupont", "plan.ovn"},
        {"-udemo -jplan.ovn", true, true, false, false, "demo", "plan.ovn"},
        {"-U demo -J plan.ovn -S -B", true, true, true, true, "demo", "plan.ovn"},
        {"-bxyz -sabc", false, false, true, true, "", ""},
        {"-u premier -u second", true, false, false, false, "premier", ""},
        {"-j C:\\plans\\pieces-2024\\fraise-1.ovn -u demo", true, true, false, false, "demo",
         "C:\\plans\\pieces-2024\\fraise-1.ovn"},
        {"-j \"C:\\mes plans\\a -b.ovn\"", false, true, false, false, "", "C:\\mes plans\\a -b.ovn"},
        {"- -x -u demo", true, false, false, false, "demo", ""},
        {"", false, false, false, false, "", ""},
    };
    for (const Cas& c : cas) {
        // A fresh list for each row, so that no switch carries over from the line before.
        NCListeParamApp l;
        AnalyseLigneCommande(c.ligne, l);
        EXPECT_EQ(l.IsUtilisateur(), c.u) << c.ligne;
        EXPECT_EQ(l.IsFichier(), c.j) << c.ligne;
        EXPECT_EQ(l.IsOptionS(), c.s) << c.ligne;
        EXPECT_EQ(l.IsBatch(), c.b) << c.ligne;
        EXPECT_EQ(l.GetUtilisateur(), CString(c.utilisateur)) << c.ligne;
        EXPECT_EQ(l.GetFichier(), CString(c.fichier)) << c.ligne;
    }
}

TEST(NCListeParamApp, KeepsEveryPieceInOrderWithItsKind)
{
    NCListeParamApp l;
    AnalyseLigneCommande("texte -q -u demo -", l);
    // Four pieces, not five: "demo" is the value of -u, not a piece of its own. This must stop the
    // test on failure, since the count bounds the index into attendus below.
    ASSERT_EQ(l.GetNombre(), 4u);
    const int attendus[] = {NCListeParamAppElement::AUCUN, NCListeParamAppElement::AUCUN,
                            NCListeParamAppElement::UTILISATEUR, NCListeParamAppElement::AUCUN};
    int i = 0;
    for (auto* n = l.GetPremier(); n; n = n->Suivant(), ++i) EXPECT_EQ(n->valeur.type, attendus[i]) << i;
}

} // namespace
