// Axis scalings, the circular-plane mirror check and NEWTOOL.
#include "controller/builtins/tests/EnvironnementBuiltins.h"

namespace {

using Echelles = EnvironnementBuiltins;

TEST_F(Echelles, ApplyAndUndoInReverseOrder)
{
    const double entree[3] = {10, 20, 30};
    double sortie[3], retour[3];
    m_ulvo->AppliqueEchelles(entree, sortie, 3);
    EXPECT_EQ(std::vector<double>(sortie, sortie + 3), std::vector<double>(entree, entree + 3)); // all off
    // The base scaling takes its factors from SENS and centres from PSENS, the second one from
    // SENSA and PSENSA; SENSON[1] and SENSON[2] switch them on. The values make the order visible:
    // with the second scaling first, X would go 10 -> 5 -> 5 instead of 10 -> 15 -> 7.5.
    for (const char* i :
         {"SENS[1]=2", "SENS[2]=1", "SENS[3]=-1", "PSENS[1]=5", "PSENS[2]=0", "PSENS[3]=0", "SENSA[1]=0.5",
          "SENSA[2]=3", "SENSA[3]=1", "PSENSA[1]=0", "PSENSA[2]=1", "PSENSA[3]=0", "SENSON[1]=1", "SENSON[2]=1"})
        ASSERT_EQ(Execute(i), 0) << i;
    m_ulvo->AppliqueEchelles(entree, sortie, 3);
    // Base first: (5 + 2 (10 - 5), 20, -30); then A: (7.5, 1 + 3 (20 - 1), -30).
    EXPECT_DOUBLE_EQ(sortie[0], 7.5);
    EXPECT_DOUBLE_EQ(sortie[1], 58.0);
    EXPECT_DOUBLE_EQ(sortie[2], -30.0);
    // Undoing takes the second scaling off first: X 7.5 -> 15 -> 10, Y 58 -> 20 -> 20.
    m_ulvo->RetireEchelles(sortie, retour, 3);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(retour[i], entree[i], 1e-12) << i;
}

TEST_F(Echelles, MirrorOfTheCircularPlane)
{
    for (const char* i :
         {"PSENS[1]=0", "PSENS[2]=0", "PSENS[3]=0", "SENS[1]=1", "SENS[2]=1", "SENS[3]=1", "SENSON[1]=1", "CIRPLAN=16"})
        ASSERT_EQ(Execute(i), 0) << i;
    EXPECT_FALSE(m_ulvo->GetEtatModal().IsMiroirCirculaire());
    // Assigning a factor is enough to refresh the flag. One negative factor in the plane reverses
    // the direction of travel on a circle.
    ASSERT_EQ(Execute("SENS[1]=-1"), 0);
    EXPECT_TRUE(m_ulvo->GetEtatModal().IsMiroirCirculaire());
    // Two negative factors amount to a half turn, which keeps the direction, so the flag drops
    // again.
    ASSERT_EQ(Execute("SENS[2]=-1"), 0);
    EXPECT_FALSE(m_ulvo->GetEtatModal().IsMiroirCirculaire());
    // X mirrored has no effect in the YZ plane; Z mirrored has.
    ASSERT_EQ(Execute("SENS[2]=1"), 0);
    ASSERT_EQ(Execute("CIRPLAN=17"), 0);
    EXPECT_FALSE(m_ulvo->GetEtatModal().IsMiroirCirculaire());
    ASSERT_EQ(Execute("SENS[3]=-1"), 0);
    EXPECT_TRUE(m_ulvo->GetEtatModal().IsMiroirCirculaire());
    // A mirrored plane turns a left compensation into a right one.
    ASSERT_EQ(Execute("TCOR=10"), 0);
    // The 11 depends on the mirror still being on from SENS[3]=-1 above.
    EXPECT_EQ(m_canal->m_compRayon.m_nType, 11);
}

TEST_F(Echelles, NoCircularPlaneNoMirrorCheck)
{
    for (const char* i : {"PSENS[1]=0", "PSENS[2]=0", "PSENS[3]=0", "SENS[1]=-1", "SENS[2]=1", "SENS[3]=1"})
        ASSERT_EQ(Execute(i), 0) << i;
    ASSERT_EQ(Execute("SENSON[1]=1"), 0); // CIRPLAN still undefined
    EXPECT_FALSE(m_ulvo->GetEtatModal().IsMiroirCirculaire());
    // Counted after the assignments, so that only what the direct call below appends can make a
    // difference.
    const UINT avant = m_records->GetNombre();
    m_ulvo->VerifieMiroirPlanCirculaire();
    EXPECT_EQ(m_records->GetNombre(), avant);
}

TEST_F(Echelles, CircularPlaneSetsTheCircularTrihedron)
{
    ASSERT_EQ(Execute("CIRPLAN=18"), 0); // ZX: axes 3, 1, 2
    // Axes count from 1, giving 3, 1, 2 for k = 0, 1, 2; the trihedra below hold the same axes
    // counted from 0.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(m_ulvo->GetEtatModal().GetAxeCirculaire(k), (k + 2) % 3 + 1) << k;
    EXPECT_EQ(m_canal->m_triedreCir, NCConsult::Triedre(2, 0, 1));
    EXPECT_EQ(m_ulvo->GetEtatModal().GetSlotCirculaire(0), 3);
    EXPECT_EQ(m_canal->m_triedreCir2, NCConsult::Triedre(2, 0, 1));
}

TEST_F(Echelles, NewToolFillsToolInformation)
{
    // Given a value beforehand, so that the NULL below shows NEWTOOL clearing it.
    ASSERT_EQ(Execute("TOOLINFO[5]=1"), 0);
    ASSERT_EQ(Execute("NEWTOOL(7,12)"), 0);
    // The arguments are stored crosswise: the second goes to element 1, the first to element 2.
    EXPECT_EQ(Valeur("TOOLINFO[1]"), "12");
    EXPECT_EQ(Valeur("TOOLINFO[2]"), "7");
    EXPECT_EQ(Valeur("TOOLINFO[5]"), "NULL");
    EXPECT_EQ(Valeur("TOOLINFO[20]"), "NULL");
    EXPECT_EQ(Execute("NEWTOOL(7)"), 3);
    EXPECT_EQ(Execute("NEWTOOL(7,\"a\")"), 3);
}

} // namespace
