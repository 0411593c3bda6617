// The simulator's preferences round-trip through the user's preference file, with the
// default simulation element and tolerance chapter beside the core chapters.
#include <gtest/gtest.h>

#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGammeTolerance.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "ui/preferences/NCPreferenceLibOVN.h"

namespace {

TEST(NCPreferenceLibOVN, SavesAndLoadsItsChaptersAndTheCoreOnes)
{
    DossierTemporaire dossier;
    const CString chemin = dossier.Win("demo.prf");
    {
        NCPreferenceLibOVN p;
        p.m_bWorkspace = false;
        p.m_bAllUsers = true;
        p.GetSimulation()->SetTypeSimulation(4);
        p.GetTolerance()->m_fFinition = 0.0125f;
        ASSERT_EQ(p.SauveSous(chemin), 0);
    }
    NCPreferenceLibOVN lu;
    ASSERT_EQ(lu.Charge(chemin), 0);
    EXPECT_FALSE(lu.m_bWorkspace);
    EXPECT_TRUE(lu.m_bAllUsers);
    EXPECT_EQ(lu.GetSimulation()->GetTypeSimulation(), 4u);
    EXPECT_FLOAT_EQ(lu.GetTolerance()->m_fFinition, 0.0125f);
    EXPECT_NE(dossier.Lit("demo.prf").find("[simulation]"), std::string::npos);
}

} // namespace
