// Tools whose outline is a profile file.
#include <gtest/gtest.h>

#include <memory>

#include "geometry/profiles/NCProfilEvolue.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "tools/factory/CreeOutil.h"
#include "tools/kinds/tests/CreeOutilType.h"
#include "tools/kinds/NCOutilProfil.h"
#include "tools/kinds/NCOutilProfilV8.h"

namespace {

// A profile file of a cylinder of radius 5 from height 10 to 40, with the given attach points.
CString EcritProfil(const DossierTemporaire& dossier, const char* nom, float a0, float a1)
{
    // The outline starts and ends on the axis. With both attach points at 0 they count as not
    // given, which the first test relies on.
    NCProfilEvolue profil;
    profil.AjoutePoint(0.0f, 10.0f, 0);
    profil.AjoutePoint(5.0f, 10.0f, 0);
    profil.AjoutePoint(5.0f, 40.0f, 1);
    profil.AjoutePoint(0.0f, 40.0f, 1);
    profil.m_point_accroche0 = a0;
    profil.m_point_accroche1 = a1;
    const CString chemin = dossier.Win(nom);
    // EXPECT and not ASSERT, since ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_EQ(profil.SauveSous(chemin), 0);
    return chemin;
}

} // namespace

// With 0 and 0 in the file, the attach points become the lowest and highest heights, 10 and 40,
// and the gauge length is 40 - 10 = 30. Given points are kept: 12 and 30 make 18.
TEST(OutilsProfilFichier, ProfileCutterTakesItsAttachPointsFromTheHeightsWhenUnset)
{
    DossierTemporaire dossier;
    auto outil = Cree<NCOutilProfil>(58);
    ASSERT_TRUE(outil);
    EXPECT_EQ(outil->GetType(), 58);
    EXPECT_TRUE(outil->IsFormeExterne());
    outil->SetNomFichierExterne(EcritProfil(dossier, "a.ncp", 0.0f, 0.0f));
    EXPECT_TRUE(outil->ConstruitProfil());
    EXPECT_FLOAT_EQ(outil->GetProfilOutil()->m_point_accroche0, 10.0f);
    EXPECT_FLOAT_EQ(outil->GetLongueurJauge(), 30.0f);
    // Placed with its lower attach point at the tip.
    EXPECT_FLOAT_EQ(outil->GetProfilPlace()->GetYMin(), 0.0f);

    outil->SetNomFichierExterne(EcritProfil(dossier, "b.ncp", 12.0f, 30.0f));
    EXPECT_TRUE(outil->ConstruitProfil());
    EXPECT_FLOAT_EQ(outil->GetLongueurJauge(), 18.0f);
}

// Without an outline there is no placed profile either, so callers must expect null. The total
// length is still 100.
TEST(OutilsProfilFichier, ProfileCutterWithoutReadableFileHasAnEmptyProfile)
{
    DossierTemporaire dossier;
    auto outil = Cree<NCOutilProfil>(10);
    outil->SetNomFichierExterne(dossier.Win("absent.ncp"));
    EXPECT_FALSE(outil->ConstruitProfil());
    EXPECT_EQ(outil->GetProfilPlace(), nullptr);
    EXPECT_FLOAT_EQ(outil->GetLongueurTotale(), 100.0f);
}

// Two profiles are held: the one read, still starting at 10, and the outline lowered by its lower
// attach point to start at 0. Both lengths are 40 - 10 = 30.
TEST(OutilsProfilFichier, ProfileHolderIsMovedToItsLowerAttachPoint)
{
    DossierTemporaire dossier;
    auto outil = Cree<NCOutilProfilV8>(59);
    ASSERT_TRUE(outil);
    EXPECT_TRUE(outil->SetNomFichier(EcritProfil(dossier, "h.ncp", 10.0f, 40.0f), false));
    EXPECT_FLOAT_EQ(outil->GetProfilOutil()->GetYMin(), 0.0f);
    EXPECT_FLOAT_EQ(outil->GetLongueurTotale(), 30.0f);
    EXPECT_FLOAT_EQ(outil->GetLongueurJauge(), 30.0f);
    ASSERT_NE(outil->GetProfilLu(), nullptr);
    EXPECT_FLOAT_EQ(outil->GetProfilLu()->GetYMin(), 10.0f);

    auto copie = Cree<NCOutilProfilV8>(59);
    copie->Copie(outil.get());
    EXPECT_TRUE(copie->IsEgal(outil.get()));
    // The copy must bring the profile as read along with the moved one.
    ASSERT_NE(copie->GetProfilLu(), nullptr);
    EXPECT_EQ(copie->GetProfilLu()->GetNombre(), 4u);
}

TEST(OutilsProfilFichier, ProfileHolderReportsAFileThatDoesNotLoad)
{
    DossierTemporaire dossier;
    auto outil = Cree<NCOutilProfilV8>(59);
    EXPECT_FALSE(outil->SetNomFichier(dossier.Win("absent.ncp"), false));
    EXPECT_FLOAT_EQ(outil->GetLongueurTotale(), 0.0f);
    // The result tells whether this call failed to load. With the same name nothing is loaded
    // again, so true does not mean that a profile is there.
    EXPECT_TRUE(outil->SetNomFichier(dossier.Win("absent.ncp"), false)); // unchanged name
}
