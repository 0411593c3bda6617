/*
 * Checks the simulation element of a plan: the range of its type, the round trip of its settings
 * through a file section, its copies, and its availability under the preferences. The file tests
 * write into a temporary folder and go through ChargeSection and SauveSection, which return 0 on
 * success. The last test changes the current preferences and puts them back itself.
 */
#include <gtest/gtest.h>

#include "core/preferences/NCPreferenceLib.h"
#include "plan/elements/NCGammeSimulation.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/objects/tests/OutilsEssai.h"
#include "scene/settings/NCAffichageParam.h"
#include "scene/settings/NCAlerteParam.h"
#include "scene/settings/NCArretParam.h"
#include "scene/settings/NCComparParam.h"
#include "scene/settings/NCImageParam.h"
#include "scene/settings/NCReserveParam.h"

namespace {

using essai_scene::ChargeSection;
using essai_scene::SauveSection;

TEST(NCGammeSimulation, TheSimulationTypeReadsBackOnlyFromZeroToFive)
{
    DossierTemporaire dossier;
    struct Cas {
        const char* valeur;
        unsigned int type;
    };
    for (const Cas& c : {Cas{"4", 4}, Cas{"5", 5}, Cas{"9", 0}, Cas{"-1", 0}}) {
        dossier.Ecrit("s.txt", std::string("[[Objet Scene]]\n[Version]\nVersion ft = 0.2\nVersion = 1.0\n"
                                           "[simulation]\nType de simulation = ") +
                                   c.valeur + "\nBloc = 0\n");
        NCGammeSimulation s;
        // Starts from 3, so a result of 0 for "9" and "-1" comes from the reading and not from the
        // value already there.
        s.SetTypeSimulation(3);
        ASSERT_EQ(ChargeSection(dossier.Win("s.txt"), "simulation", s), 0);
        EXPECT_EQ(s.GetTypeSimulation(), c.type) << c.valeur;
        EXPECT_TRUE(s.GetNom().IsEmpty()) << "the chapter has no name key";
        EXPECT_TRUE(s.IsUtilise());
        EXPECT_EQ(s.GetAffichageParam()->GetBloc(), 1u) << "a block step of 0 reads as 1";
    }
}

TEST(NCGammeSimulation, WritesEveryGroupOfSettingsAndReadsThemBack)
{
    DossierTemporaire dossier;
    NCGammeSimulation s;
    s.SetTypeSimulation(2);
    // The 7 is checked below only as a flag: after the reading IsCollision must be true.
    s.SetCollision(7);
    s.GetAffichageParam()->SetMachineReference(1);
    s.GetReserveParam()->SetReserveBrut(2.5f);
    s.GetAlerteParam()->SetRapide(true);
    s.GetArretParam()->SetValeurPasBloc(25);
    s.GetImageParam()->SetNomFichier("usinage.avi");
    s.GetComparParam()->SetMode(2);
    ASSERT_EQ(SauveSection(dossier.Win("s.txt"), "simulation", s), 0);
    const std::string texte = dossier.Lit("s.txt");
    EXPECT_EQ(texte.find("nom ="), std::string::npos);
    // The match is on the exact text of the file, where this key has two spaces before the equals
    // sign.
    EXPECT_NE(texte.find("Numero Machine Reference Pour Simu  = 1\n"), std::string::npos);

    NCGammeSimulation lu;
    ASSERT_EQ(ChargeSection(dossier.Win("s.txt"), "simulation", lu), 0);
    EXPECT_EQ(lu.GetTypeSimulation(), 2u);
    EXPECT_TRUE(lu.IsCollision());
    EXPECT_EQ(lu.GetAffichageParam()->GetMachineReference(), 1);
    EXPECT_FLOAT_EQ(lu.GetReserveParam()->GetReserveBrut(), 2.5f);
    EXPECT_TRUE(lu.GetAlerteParam()->IsRapide());
    EXPECT_EQ(lu.GetArretParam()->GetValeurPasBloc(), 25u);
    EXPECT_EQ(lu.GetImageParam()->GetNomFichier(), "usinage.avi");
    EXPECT_EQ(lu.GetComparParam()->GetMode(), 2);
}

TEST(NCGammeSimulation, AssignedSettingsAreCopiesOfTheirOwn)
{
    NCGammeSimulation a, b;
    a.SetTypeSimulation(4);
    a.GetArretParam()->SetCodeArret("M1");
    b = a;
    EXPECT_EQ(b.GetTypeSimulation(), 4u);
    EXPECT_EQ(b.GetArretParam()->GetCodeArret(), "M1");
    EXPECT_NE(b.GetArretParam(), a.GetArretParam());
    EXPECT_NE(b.GetAffichageParam(), a.GetAffichageParam());
    // Changed after the assignment to b and before the construction of c, so b must keep M1 while
    // c takes M2.
    a.GetArretParam()->SetCodeArret("M2");
    EXPECT_EQ(b.GetArretParam()->GetCodeArret(), "M1");
    NCGammeSimulation c(a);
    EXPECT_NE(c.GetImageParam(), a.GetImageParam());
    EXPECT_EQ(c.GetArretParam()->GetCodeArret(), "M2");
}

TEST(NCGammeSimulation, EnginesAreAvailableAsThePreferencesSay)
{
    NCPreferenceLib* p = PreferencesCourantes;
    // Kept for the last line, since the preferences outlive this test. The checks in between are
    // EXPECT, which do not leave the test early, so the restoration is reached.
    const bool zbuffer = p->IsParcoursTexteCorvin();
    NCGammeSimulation s;
    s.SetTypeSimulation(0);
    EXPECT_TRUE(s.IsTypeDisponible());
    p->SetParcoursTexteCorvin(false);
    s.SetTypeSimulation(4);
    EXPECT_FALSE(s.IsTypeDisponible());
    p->SetParcoursTexteCorvin(true);
    EXPECT_TRUE(s.IsTypeDisponible());
    // Type 6 is outside the range 0 to 5, so the preference, true at this point, does not make it
    // available.
    s.SetTypeSimulation(6);
    EXPECT_FALSE(s.IsTypeDisponible());
    p->SetParcoursTexteCorvin(zbuffer);
}

} // namespace
