// Holders and extensions of turning tools: attach and fixing points, side codes, placement.
#include <gtest/gtest.h>

#include <memory>

#include "core/files/NCFileListe.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "tools/factory/CreeOutil.h"
#include "tools/kinds/tests/CreeOutilType.h"
#include "tools/kinds/NCOutilTourAttachementCylindrique.h"
#include "tools/kinds/NCOutilTourAttachementPrismatique.h"
#include "tools/kinds/NCOutilTourNCotes.h"
#include "tools/kinds/NCOutilTourRallongeStandard.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"

namespace {

// Compares each coordinate within a few units of float precision. The checks are not fatal, so one
// failure still shows the other coordinates.
void ExpectVecteur(const NCVecteur3D& v, float x, float y, float z)
{
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
}

} // namespace

// The two type codes differ in side, which shows as the sign of x: -20 for 33 and 20 for 34.
// Copying a 33 into a 34 must carry the side over, or the final equality would fail.
TEST(AttachementsTournage, PrismaticHolderPointsFollowItsSide)
{
    auto gauche = Cree<NCOutilTourAttachementPrismatique>(33, 2);
    ASSERT_TRUE(gauche);
    EXPECT_EQ(gauche->GetFamille(), 3);
    EXPECT_EQ(gauche->GetTypeTolerance(), 5);
    ExpectVecteur(gauche->GetDecalage(), -20.0f, 0.0f, 0.0f);
    ExpectVecteur(gauche->GetPointFixation(), -20.0f, 80.0f, 0.0f);
    auto droite = Cree<NCOutilTourAttachementPrismatique>(34, 2);
    ExpectVecteur(droite->GetDecalage(), 20.0f, 0.0f, 0.0f);
    EXPECT_FALSE(droite->IsEgal(gauche.get()));
    auto copie = Cree<NCOutilTourAttachementPrismatique>(34, 2);
    copie->Copie(gauche.get());
    EXPECT_FALSE(copie->IsSens());
    EXPECT_TRUE(copie->IsEgal(gauche.get()));
}

// This holder has no sideways offset: its fixing point is 80 along y and its attach offset is
// zero.
TEST(AttachementsTournage, CylindricalHolderFixesAtItsLength)
{
    auto outil = Cree<NCOutilTourAttachementCylindrique>(35, 2);
    ASSERT_TRUE(outil);
    ExpectVecteur(outil->GetPointFixation(), 0.0f, 80.0f, 0.0f);
    ExpectVecteur(outil->GetDecalage(), 0.0f, 0.0f, 0.0f);
    EXPECT_TRUE(outil->IsValide());
    EXPECT_EQ(outil->GetProfilPlace(), nullptr);
}

// Checks both signs of the x formula with the default diameter of 20 and length of 120.
TEST(AttachementsTournage, ExtensionFixingPointUsesTheBodysOrigin)
{
    auto outil = Cree<NCOutilTourRallongeStandard>(36, 1);
    ASSERT_TRUE(outil);
    EXPECT_EQ(outil->GetType(), 36);
    EXPECT_TRUE(outil->SetDpx(5.0f));
    // Without "sens", x is 20/2 - 5 = 5.
    ExpectVecteur(outil->GetPointFixation(), 5.0f, 0.0f, 120.0f);
    auto sens = Cree<NCOutilTourRallongeStandard>(37, 1);
    // With "sens" and a dpx of 0, x is 0 - 20/2 = -10.
    ExpectVecteur(sens->GetPointFixation(), -10.0f, 0.0f, 120.0f);
    sens->SetDpx(4.0f);
    sens->SetDpy(20.0f);
    // GetDecalage returns the same point as GetPointFixation: x = 4 - 10 = -6 and z = 120 - 20 =
    // 100.
    ExpectVecteur(sens->GetDecalage(), -6.0f, 0.0f, 100.0f);
    auto copie = Cree<NCOutilTourRallongeStandard>(37, 1);
    copie->Copie(sens.get());
    EXPECT_TRUE(copie->IsEgal(sens.get()));
}

// Loads a small library file whose holder and extension both have "sens" at 0, and checks that the
// type codes follow the value read: 33 and 36.
TEST(AttachementsTournage, ReadingSetsTheSideCodesAndTheOlderOrientation)
{
    DossierTemporaire dossier;
    dossier.Ecrit("t.lib", "[[Librairie Outil]]\n[Version]\nVersion ft = 0.2\nVersion = 1.3\n"
                           "[element general]\n[element outil TOUR_CARRE]\n"
                           "[element attachement TOUR_ATTACH_PRISM2]\nsens = 0\nm_orientation = 1.5707963\n"
                           "mep trans = 1 2 3\n[element rallonge TOUR_RALLONGE_0D]\nsens = 0\n");
    NCOutilLib lib;
    ASSERT_EQ(lib.Charge(dossier.Win("t.lib")), 0);
    auto* attachement = dynamic_cast<NCOutilTourAttachementPrismatique*>(lib.GetAttachement(0));
    ASSERT_NE(attachement, nullptr);
    EXPECT_EQ(attachement->GetType(), 33);
    float rotation = 0.0f;
    attachement->GetMiseEnPosition().GetRotation(rotation, 2);
    // The single orientation angle of the file has to come back as a rotation about axis 2 only,
    // with axis 0 left at zero.
    EXPECT_NEAR(rotation, 1.5707963f, 1e-5);
    attachement->GetMiseEnPosition().GetRotation(rotation, 0);
    EXPECT_FLOAT_EQ(rotation, 0.0f);
    // The file gives 1 as the first translation, yet 0 is expected once the holder is loaded.
    EXPECT_FLOAT_EQ(attachement->GetMiseEnPosition().GetTranslation(0), 0.0f);
    ASSERT_NE(lib.GetRallonge(0), nullptr);
    EXPECT_EQ(lib.GetRallonge(0)->GetType(), 36);
}

// Joins an insert and a holder without an extension, then checks that the length under the spindle
// is the sum of their offsets.
TEST(AttachementsTournage, TurningAssemblySpindleLengthIsInsertAndHolderOffsets)
{
    NCOutilLibElement e;
    e.SetOutil(CreeOutil(14, 0));
    e.SetAttachement(CreeOutil(34, 2));
    e.GetOutil()->GetProfilOutil();
    // The assembly is updated after both parts are in place and the insert's profile has been
    // requested; the offsets are read only after that.
    e.MiseAJourOutil();
    const NCVecteur3D insert = e.GetOutil()->GetDecalage();
    // The 20 is the x offset of a type 34 holder, as checked in the first test. Using the insert's
    // own offset for the rest keeps the test independent of its shape.
    ExpectVecteur(e.GetLongueurSousBroche(), insert.x + 20.0f, 0.0f, insert.z);
    EXPECT_FLOAT_EQ(e.GetCorrectionRayon(), 3.0f);
}
