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

TEST(NCPreferenceLibOVN, KeepsTheProgramInformationSwitches)
{
    DossierTemporaire dossier;
    const CString chemin = dossier.Win("demo.prf");
    {
        NCPreferenceLibOVN p;
        p.GetInfoProgramme().SetAffiche(3, false);
        ASSERT_EQ(p.SauveSous(chemin), 0);
    }
    const std::string texte = dossier.Lit("demo.prf");
    EXPECT_NE(texte.find("info programme taille = 57"), std::string::npos) << texte;
    EXPECT_NE(texte.find("info programme 3 = 0"), std::string::npos);
    EXPECT_NE(texte.find("info programme 56 = 1"), std::string::npos);
    EXPECT_NE(texte.find("info programme taille = 9"), std::string::npos);
    NCPreferenceLibOVN lu;
    ASSERT_EQ(lu.Charge(chemin), 0);
    EXPECT_FALSE(lu.GetInfoProgramme().IsAffiche(3));
    EXPECT_TRUE(lu.GetInfoProgramme().IsAffiche(4));

    // A preference file of before the fields: every field stays shown.
    dossier.Ecrit("ancien.prf", texte.substr(0, texte.find("[info programme]")));
    NCPreferenceLibOVN ancien;
    ASSERT_EQ(ancien.Charge(dossier.Win("ancien.prf")), 0);
    EXPECT_TRUE(ancien.GetInfoProgramme().IsAffiche(3));
}

} // namespace
