/*
 * Loads library files that carry an older version header and checks what the loader turns their
 * tools, axes and boring cutters into. The fixture sets up a temporary folder and a user whose
 * tool and holder folders lie inside it; each test then passes the body of a library to Charge,
 * which adds the header, writes the file and loads it into the shared m_lib. The tests read the
 * converted assemblies back by index. One conversion also writes a model into the user's holder
 * folder, so the user has to exist before the load.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/win32/tests/DossierTemporaire.h"
#include "services/users/tests/UtilisateurEssai.h"
#include "tools/kinds/NCOutilCAO3D.h"
#include "tools/kinds/NCOutilForet.h"
#include "tools/kinds/NCOutilTourParall.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutilTournage.h"

namespace {

constexpr float PI = 3.14159265f;

// The version lines are what make the loader treat the text as an older library; the tests supply
// just the sections that follow them.
std::string Ancienne(const std::string& corps)
{
    return "[[Librairie Outil]]\n[Version]\nVersion ft = 0.2\nVersion = 0.9\n" + corps;
}

void AttendVecteur(const NCVecteur3D& v, float x, float y, float z)
{
    EXPECT_NEAR(v.x, x, 1e-4f);
    EXPECT_NEAR(v.y, y, 1e-4f);
    EXPECT_NEAR(v.z, z, 1e-4f);
}

// An older library read in a fresh folder, with the user's holder folder (3) beside it.
class ConversionOutils : public testing::Test {
protected:
    void SetUp() override
    {
        // The folders are registered before any load, because a converted holder is written to the
        // one numbered 3.
        m_utilisateur = std::make_unique<UtilisateurEssai>(
            m_d, std::initializer_list<std::pair<int, const char*>>{{9, "outils/"}, {3, "porte/"}});
    }
    // Returns the loader's code, 0 on success. The base name "lathe" matters: it comes back in the
    // names of the holder bodies that the conversion writes.
    int Charge(const std::string& corps)
    {
        m_d.Ecrit("anciennes/lathe.lib", Ancienne(corps));
        return m_lib.Charge(m_d.Win("anciennes/lathe.lib"));
    }
    // Declared before the user, which is built on this folder, so that it is destroyed after it.
    DossierTemporaire m_d;
    std::unique_ptr<UtilisateurEssai> m_utilisateur;
    NCOutilLib m_lib;
};

// Three kinds of assembly, three rules for the axes. The lathe drill's (120, 0, 5) becomes (0, 0,
// 120): its x turns into the length along z and the rest is dropped. The insert's x takes the old
// z, 3. The probe has y and z exchanged, (1, 2, 3) to (1, 3, 2).
TEST_F(ConversionOutils, LatheDrillsAndTurningAssembliesTakeTheCurrentAxes)
{
    ASSERT_EQ(Charge("[element general]\nlongueur sous broche = 120 0 5\n"
                     "[element outil tour foret]\nrayon = 5\nangle = 59\nlong coupe = 20\nlong totale = 60\n"
                     "num = 4\npot = 7\n"
                     "[element general]\nlongueur sous broche = 1 2 3\n"
                     "[element outil TOUR_CARRE]\nepaisseur = 4\nrb = 0.8\nrayon = 12\nnb_cotes = 4\n"
                     "[element general]\nlongueur sous broche = 1 2 3\n"
                     "[element outil STATIC_PALPEUR_CAO_3D]\n"),
              0);
    ASSERT_EQ(m_lib.GetNombre(), 3);
    NCOutil* foret = m_lib.GetOutil(0);
    ASSERT_EQ(foret->GetType(), 2) << "a lathe drill becomes a milling drill";
    EXPECT_NEAR(static_cast<NCOutilForet*>(foret)->GetDiametre(), 10.0f, 1e-4f);
    // The old file gives half the point angle in degrees and the drill holds the full angle in
    // radians: 2 x 59 = 118 degrees, about 2.06.
    EXPECT_NEAR(static_cast<NCOutilForet*>(foret)->GetAnglePointe(), 2 * 59 * PI / 180, 1e-4f);
    EXPECT_EQ(foret->GetNum(), 4u);
    EXPECT_EQ(foret->GetPot(), 7u);
    AttendVecteur(m_lib.GetElement(0)->GetLongueurSousBroche(), 0, 0, 120);

    auto* plaquette = static_cast<NCOutilTournage*>(m_lib.GetOutil(1));
    // (x, y, z) becomes (z, y, x); the assembly derives its other components from the insert.
    EXPECT_FLOAT_EQ(m_lib.GetElement(1)->GetLongueurSousBroche().x, 3.0f);
    // The thickness changes sign with the axes, from 4 to -4, and the orientation becomes a
    // quarter turn less the corner angle.
    EXPECT_FLOAT_EQ(plaquette->GetEpaisseur(), -4.0f);
    EXPECT_NEAR(plaquette->GetOrientation(), PI / 2 - plaquette->GetAngleSommet().GetRadians(), 1e-5f);
    AttendVecteur(m_lib.GetElement(2)->GetLongueurSousBroche(), 1, 3, 2); // a probe
    EXPECT_NEAR(static_cast<NCOutilCAO3D*>(m_lib.GetOutil(2))->GetRotX(), -PI / 2, 1e-5f);
}

TEST_F(ConversionOutils, ObsoleteBoringCuttersBecomeAnInsertOnAnExtensionWithAHolderBody)
{
    // The negative width of -1 becomes an insert with both sides equal to 1, and the corner radius
    // of 0 is kept.
    const char* const alesoir = "[element outil fraise a aleser]\nrayon = 10\nrb = 0\nrayon max = 30\n"
                                "long coupe = 0\nlargeur grain = -1\ndecalage vertical grain = 2\n"
                                "orientation grain = 0\nlongueur totale = 80\n";
    // Two ordinary cutters come first so that the boring cutters have indices 2 and 3. The index
    // is then visible in the name of the holder file, lathe_holder_2.stl.
    ASSERT_EQ(Charge(std::string("[element general]\nlongueur sous broche = 0 0 10\n") +
                     "[element outil FRAISE_STANDARD]\n" + "[element general]\nlongueur sous broche = 0 0 10\n" +
                     "[element outil FRAISE_STANDARD]\n" + "[element general]\nlongueur sous broche = 0 0 100\n" +
                     alesoir + "[element attachement ATTACHEMENT_CYLINDRIQUE]\nlong1 = 20\nlong2 = 20\n" +
                     "[element general]\nlongueur sous broche = 0 0 50\n" + alesoir),
              0);
    ASSERT_EQ(m_lib.GetNombre(), 4);
    NCOutilLibElement* e = m_lib.GetElement(2);
    // The type is checked with an assertion that stops the test, because the static_cast after it
    // is valid for this type alone.
    ASSERT_EQ(m_lib.GetOutil(2)->GetType(), 51);
    auto* insert = static_cast<NCOutilTourParall*>(m_lib.GetOutil(2));
    EXPECT_FLOAT_EQ(insert->GetCote1(), 1.0f);
    EXPECT_FLOAT_EQ(insert->GetCote2(), 1.0f);
    EXPECT_FLOAT_EQ(insert->GetRayonBout(), 0.0f);
    ASSERT_NE(m_lib.GetRallonge(2), nullptr);
    EXPECT_EQ(m_lib.GetRallonge(2)->GetType(), 36);
    ASSERT_NE(m_lib.GetAttachement(2), nullptr);
    EXPECT_EQ(m_lib.GetAttachement(2)->GetType(), 47);
    EXPECT_EQ(static_cast<NCOutilCAO3D*>(m_lib.GetAttachement(2))->GetNomFichierCAO(), "lathe_holder_2.stl");
    EXPECT_TRUE(m_d.Existe("porte/lathe_holder_2.stl"));
    // The assembly's vector moves out to the largest radius, x = 30, while the correction is
    // switched to manual mode (3) and keeps the old vector, (0, 0, 100). The tool's length
    // correction therefore does not change with the conversion.
    AttendVecteur(e->GetLongueurSousBroche(), 30, 0, 100);
    EXPECT_EQ(e->GetModeCorrectionLongueur(), 3);
    AttendVecteur(e->GetCorrectionLongueur(), 0, 0, 100);

    // Without holder or extension: no body and no holder, the insert and extension still made.
    EXPECT_EQ(m_lib.GetOutil(3)->GetType(), 51);
    EXPECT_NE(m_lib.GetRallonge(3), nullptr);
    EXPECT_EQ(m_lib.GetAttachement(3), nullptr);
    EXPECT_FALSE(m_d.Existe("porte/lathe_holder_3.stl"));
}

} // namespace
