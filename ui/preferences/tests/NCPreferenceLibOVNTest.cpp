// The simulator's preferences round-trip through the user's preference file, with the
// default simulation element and tolerance chapter beside the core chapters.
#include <gtest/gtest.h>

#include <string>

#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGammeTolerance.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "ui/preferences/NCPreferenceLibOVN.h"

namespace {

// The saving object lives in an inner block and is destroyed before the second one is made, so the
// values checked below can come only from the file.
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
    // The raw text is searched as well, because a heading that was written and read back under a
    // wrong name would still pass the round trip above.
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
    // The switches are numbered from 0, so a size of 57 makes 56 the last key, and that is the one
    // looked for below.
    EXPECT_NE(texte.find("info programme taille = 57"), std::string::npos) << texte;
    EXPECT_NE(texte.find("info programme 3 = 0"), std::string::npos);
    EXPECT_NE(texte.find("info programme 56 = 1"), std::string::npos);
    // A second size entry with the same key is expected. The line with 57 cannot satisfy this
    // search, because its first digit differs.
    EXPECT_NE(texte.find("info programme taille = 9"), std::string::npos);
    NCPreferenceLibOVN lu;
    ASSERT_EQ(lu.Charge(chemin), 0);
    EXPECT_FALSE(lu.GetInfoProgramme().IsAffiche(3));
    // The neighbour of the hidden switch must still be shown, which proves that the value was
    // stored for one number and not for the whole group.
    EXPECT_TRUE(lu.GetInfoProgramme().IsAffiche(4));

    // A preference file of before the fields: every field stays shown.
    dossier.Ecrit("ancien.prf", texte.substr(0, texte.find("[info programme]")));
    // The older file is the saved text cut just before its "[info programme]" heading, so what
    // precedes that heading is still read.
    NCPreferenceLibOVN ancien;
    ASSERT_EQ(ancien.Charge(dossier.Win("ancien.prf")), 0);
    EXPECT_TRUE(ancien.GetInfoProgramme().IsAffiche(3));
}

// A preference file that holds "nan" or "inf" as a tolerance reads it as that kind's default;
// the good values of the chapter are kept.
TEST(NCPreferenceLibOVN, ANonFiniteToleranceOfTheFileReadsAsItsDefault)
{
    DossierTemporaire dossier;
    const CString chemin = dossier.Win("demo.prf");
    {
        NCPreferenceLibOVN p;
        p.GetTolerance()->m_fSemiFinition = 0.25f;
        ASSERT_EQ(p.SauveSous(chemin), 0);
    }
    std::string texte = dossier.Lit("demo.prf");
    const NCGammeTolerance defaut;
    // Each row joins a key of the file to the field it fills, so one table drives both the damage
    // to the text and the check after loading.
    const struct {
        const char* cle;
        const char* valeur;
        float NCGammeTolerance::*champ;
    } cas[] = {{"TolOutilEbauche", "nan", &NCGammeTolerance::m_fEbauche},
               {"TolOutilFinition", "inf", &NCGammeTolerance::m_fFinition},
               {"TolDellow", "-inf", &NCGammeTolerance::m_fDellow}};
    for (const auto& c : cas) {
        const size_t debut = texte.find(std::string(c.cle) + " = ");
        ASSERT_NE(debut, std::string::npos) << c.cle;
        // The replacement stops before the line break, so the next key keeps its own line. On a
        // last line without a break, npos makes replace run to the end of the text.
        const size_t fin = texte.find('\n', debut);
        texte.replace(debut, fin - debut, std::string(c.cle) + " = " + c.valeur);
    }
    dossier.Ecrit("demo.prf", texte);
    NCPreferenceLibOVN lu;
    ASSERT_EQ(lu.Charge(chemin), 0);
    // The comparison is exact on purpose. A NaN that slipped through would fail it too, since NaN
    // is not equal to anything.
    for (const auto& c : cas) EXPECT_EQ(lu.GetTolerance()->*c.champ, defaut.*c.champ) << c.cle;
    EXPECT_FLOAT_EQ(lu.GetTolerance()->m_fSemiFinition, 0.25f);
}

} // namespace
