/*
 * Checks the signed axis triple: its text form, its comparisons and the frame it gives for three
 * registers. Frame vectors are compared component by component with exact equality.
 */
#include "machine/records/Triedre.h"

#include <gtest/gtest.h>

namespace {

using NCConsult::Triedre;

bool Egal(const NCVecteur3D& a, const NCVecteur3D& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

TEST(Triedre, ValueTextRoundTripResetsSignsOutOfRange)
{
    Triedre t;
    // The fourth field, 5, is read as sign 1, while -1 and 0 are kept, so the text written back
    // differs from the text read.
    t.LitValeur("1,2,3,5,-1,0");
    EXPECT_EQ(t.GetAxe(0), 1);
    EXPECT_EQ(t.GetAxe(2), 3);
    EXPECT_EQ(t.GetSigne(0), 1);
    EXPECT_EQ(t.GetSigne(1), -1);
    EXPECT_EQ(t.GetSigne(2), 0);
    EXPECT_EQ(t.GetAxeSigne(1), -2);
    EXPECT_EQ(t.GetAxeSigne(2), 0);
    CString texte;
    t.EcritValeur(texte);
    EXPECT_EQ(texte, CString("1,2,3,1,-1,0"));

    Triedre court(4, 5, 6, -1, -1, -1);
    // Two fields replace the first two axes; the third axis and the three signs keep their values.
    court.LitValeur("7,8");
    EXPECT_EQ(court, Triedre(7, 8, 6, -1, -1, -1));
}

TEST(Triedre, ComparisonsAndDefinition)
{
    EXPECT_TRUE(Triedre(1, 2, 3) == Triedre(1, 2, 3));
    EXPECT_FALSE(Triedre(1, 2, 3) == Triedre(1, 2, 3, 1, -1, 1));
    EXPECT_TRUE(Triedre(1, 2, 3).IsMemesAxes(Triedre(3, 1, 2)));
    EXPECT_FALSE(Triedre(1, 2, 4).IsMemesAxes(Triedre(3, 1, 2)));
    EXPECT_TRUE(Triedre(0, 1, 2).IsDefini());
    EXPECT_FALSE(Triedre(0, -1, 2).IsDefini());
}

TEST(Triedre, PermutationFrameOfThreeRegisters)
{
    // Each axis points to its register's place among 5, 6, 7: register 7 is third, so X becomes
    // (0, 0, 1).
    const NCRepere3D r = Triedre(7, 5, 6).GetRepere(5, 6, 7);
    EXPECT_TRUE(Egal(r.GetAxeX(), NCVecteur3D(0, 0, 1)));
    EXPECT_TRUE(Egal(r.GetAxeY(), NCVecteur3D(1, 0, 0)));
    EXPECT_TRUE(Egal(r.GetAxeZ(), NCVecteur3D(0, 1, 0)));
    EXPECT_TRUE(Egal(r.GetOrigine(), NCVecteur3D(0, 0, 0)));
    // Register 9 is none of the three, which gives the identity.
    EXPECT_TRUE(Triedre(9, 5, 6).GetRepere(5, 6, 7).IsIdentite());
}

} // namespace
