// Outlines of the milling kinds built from their dimensions, against hand-computed points.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/geometry/NCAngle.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "tools/factory/CreeOutil.h"
#include "tools/kinds/NCOutil3T.h"
#include "tools/kinds/NCOutilApt5.h"
#include "tools/kinds/NCOutilChanfrein.h"
#include "tools/kinds/NCOutilConique.h"
#include "tools/kinds/NCOutilCylindrique.h"
#include "tools/kinds/NCOutilForet.h"
#include "tools/kinds/NCOutilPlaquette.h"
#include "tools/kinds/NCOutilStandard.h"
#include "tools/kinds/tests/CreeOutilType.h"

namespace {

constexpr float PI = NCAngle::Pi;
// Degrees to radians, as std::tan expects.
float Deg(float d) { return d * PI / 180.0f; }

// One expected element: its type (0 point, 1 arc), end point, arc centre and cutting word.
struct Attendu {
    int type;
    float x, y;
    int coupant;
    float cx = 0.0f, cy = 0.0f;
};

void VerifieProfil(NCOutil& outil, const std::vector<Attendu>& attendus)
{
    // A failed ASSERT leaves only this helper, not the calling test, so later checks in the test
    // still run. The size is compared first so that At(i) stays in range.
    NCProfilEvolue* profil = outil.GetProfilOutil();
    ASSERT_NE(profil, nullptr);
    ASSERT_EQ(profil->GetNombre(), attendus.size());
    for (UINT i = 0; i < attendus.size(); ++i) {
        const NCVecteur2DEvolue& e = profil->At(i);
        const Attendu& a = attendus[i];
        SCOPED_TRACE(testing::Message() << "element " << i);
        EXPECT_EQ(e.m_type, a.type);
        EXPECT_NEAR(e.GetPointFin().x, a.x, 1e-3);
        EXPECT_NEAR(e.GetPointFin().y, a.y, 1e-3);
        EXPECT_EQ(e.coupant, a.coupant);
        // Points have no centre to compare; their cx and cy are just the defaults.
        if (a.type != 1) continue;
        EXPECT_NEAR(e.GetArc().center.x, a.cx, 1e-3);
        EXPECT_NEAR(e.GetArc().center.y, a.cy, 1e-3);
    }
}

} // namespace

TEST(ProfilsOutils, StandardWithoutCornerRadiusHasFivePoints)
{
    auto outil = Cree<NCOutilStandard>(1);
    ASSERT_TRUE(outil);
    // The flag belongs to the stretch that ends at the element. The flank up to the cutting length
    // 80 carries 0, the shank from 80 to 100 and the closing top carry 1.
    VerifieProfil(*outil, {{0, 0, 0, 0}, {0, 20, 0, 0}, {0, 20, 80, 0}, {0, 20, 100, 1}, {0, 0, 100, 1}});
    EXPECT_FLOAT_EQ(outil->GetLongueurJauge(), 100.0f);
}

TEST(ProfilsOutils, StandardCornerRadiusEqualToRadiusStartsTheArcAtTheTip)
{
    auto outil = Cree<NCOutilStandard>(1);
    // The arguments are diameter, corner radius, cutting length and total length. With corner
    // radius 20 the flat tip has length 20 - 20 = 0, and with both lengths at 100 the shank has
    // none either, so two elements drop out.
    outil->SetParametres(40.0f, 20.0f, 100.0f, 100.0f);
    // Point 2 repeats the tip and the fifth point repeats (r, lc).
    VerifieProfil(*outil, {{0, 0, 0, 0}, {1, 20, 20, 0, 0, 20}, {0, 20, 100, 0}, {0, 0, 100, 1}});
}

TEST(ProfilsOutils, DrillTipHeightFollowsTheHalfAngle)
{
    // The default half angle is 60°, so the tip reaches radius 20 at height 20 / tan 60° = 11.547.
    auto outil = Cree<NCOutilForet>(2);
    VerifieProfil(
        *outil, {{0, 0, 0, 0}, {0, 20, 20.0f / std::tan(Deg(60)), 0}, {0, 20, 80, 0}, {0, 20, 100, 1}, {0, 0, 100, 1}});
    outil->SetParametres(40.0f, 0.0f, 80.0f, 100.0f);
    // An angle of 0 has no tangent: the flank runs from the axis straight to (r, lc).
    VerifieProfil(*outil, {{0, 0, 0, 0}, {0, 20, 80, 0}, {0, 20, 100, 1}, {0, 0, 100, 1}});
}

TEST(ProfilsOutils, ChamferAtNinetyDegreesHasAFlatTip)
{
    auto outil = Cree<NCOutilChanfrein>(6);
    // The chamfer goes from radius 4 to 6 at 75° from the axis, so it rises 2 / tan 75° = 0.536.
    VerifieProfil(
        *outil,
        {{0, 0, 0, 0}, {0, 4, 0, 0}, {0, 6, 2.0f / std::tan(Deg(75)), 0}, {0, 6, 20, 0}, {0, 6, 75, 1}, {0, 0, 75, 1}});
    // The angle is measured from the axis: at 90° the rise is 0. Read as a full angle it would
    // give 2 / tan 45° = 2. The point (6, 0) is still expected as an element of its own.
    outil->SetParametres(12.0f, 8.0f, PI / 2.0f, 20.0f, 75.0f);
    VerifieProfil(*outil, {{0, 0, 0, 0}, {0, 4, 0, 0}, {0, 6, 0, 0}, {0, 6, 20, 0}, {0, 6, 75, 1}, {0, 0, 75, 1}});
}

TEST(ProfilsOutils, ThreeSidedDefaultsAreADiscWithRoundedCorners)
{
    auto outil = Cree<NCOutil3T>(8);
    // Both corners have radius 2 on a disc of radius 20 and height 100, so the arcs are centred at
    // (18, 2) and (18, 98). All elements carry flag 0, the top face included.
    VerifieProfil(
        *outil,
        {{0, 0, 0, 0}, {0, 18, 0, 0}, {1, 20, 2, 0, 18, 2}, {0, 20, 98, 0}, {1, 18, 100, 0, 18, 98}, {0, 0, 100, 0}});
}

TEST(ProfilsOutils, AptSquareCornerAndHemisphericalTip)
{
    auto outil = Cree<NCOutilApt5>(7);
    // The corner arc joins (15, 0) to (20, 5) about (15, 5). At the cutting length 20 the outline
    // steps in to radius 15, and only the stretch above it is flagged 1.
    outil->SetParametres(40.0f, 5.0f, 15.0f, PI, 0.0f, 20.0f, 30.0f);
    VerifieProfil(*outil, {{0, 0, 0, 0},
                           {0, 15, 0, 0},
                           {1, 20, 5, 0, 15, 5},
                           {0, 20, 20, 0},
                           {0, 15, 20, 0},
                           {0, 15, 30, 1},
                           {0, 0, 30, 1}});
    // With -20 as the second value the arc starts at the tip, has radius 20 and is centred at (0,
    // 20). There is no flat element before it, and the step to radius 15 moves up to the new
    // cutting length 25.
    outil->SetParametres(40.0f, -20.0f, 15.0f, PI, 0.0f, 25.0f, 30.0f);
    VerifieProfil(*outil,
                  {{0, 0, 0, 0}, {1, 20, 20, 0, 0, 20}, {0, 20, 25, 0}, {0, 15, 25, 0}, {0, 15, 30, 1}, {0, 0, 30, 1}});
}

TEST(ProfilsOutils, ConicalDefaultsRunFromTheTipToTheRadius)
{
    auto outil = Cree<NCOutilConique>(9);
    // rb = 0: the tip is a point; B = (20, 20 / tan 30°) lies above lc = 30.
    const float yB = 20.0f / std::tan(Deg(30));
    // The cone reaches radius 20 at yB = 34.641, above the cutting length 30. It is therefore
    // split at 30, at radius 20 * 30 / 34.641 = 17.32, so that the flag can change there.
    const float t = 30.0f / yB;
    VerifieProfil(*outil, {{0, 0, 0, 0}, {0, 20 * t, 30, 0}, {0, 20, yB, 1}, {0, 20, 100, 1}, {0, 0, 100, 1}});
}

TEST(ProfilsOutils, InsertCutterDefaultsStartOnTheAxisAtTheBodyFace)
{
    auto outil = Cree<NCOutilPlaquette>(13);
    // The insert circle has radius 4 about (16, 4). At the body face, height 3, cos phi = (4 - 3)
    // / 4, which puts the first crossing at radius 16 - 3.873 = 12.127.
    const float phi = std::acos(1.0f / 4.0f);
    // At the body radius 17, sin psi = (17 - 16) / 4, so the arc ends at height 4 + 3.873 = 7.873.
    const float psi = std::asin(1.0f / 4.0f);
    VerifieProfil(*outil, {{0, 0, 3, 1},
                           {0, 16 - 4 * std::sin(phi), 3, 1},
                           {1, 17, 4 * (1 + std::cos(psi)), 0, 16, 4},
                           {0, 17, 40, 1},
                           {0, 0, 40, 1}});
    // The outer radius is that of the centres plus that of the insert: 16 + 4 = 20. It is larger
    // than any radius in the outline itself.
    EXPECT_FLOAT_EQ(outil->GetRayon(), 20.0f);
}

TEST(ProfilsOutils, InsertCutterSetDimensionsKeepsOuterRadiusRule)
{
    auto outil = Cree<NCOutilPlaquette>(13);
    // Outer radius 10 less insert radius 4 puts the centres at 6, and the body comes down from 17
    // to the same 6.
    outil->SetDimensions(100.0f, 20.0f, 10.0f);
    EXPECT_FLOAT_EQ(outil->GetRayon(), 10.0f);
    EXPECT_FLOAT_EQ(outil->GetRayonCorps(), 6.0f);
    EXPECT_FLOAT_EQ(outil->GetRayonCentres(), 6.0f);
    // The insert radius 12 is now larger than the requested outer radius 10, so it is reduced to
    // 10 and the outer radius still comes out as 10.
    outil->SetParametres(12.0f, 16.0f, 17.0f, 3.0f, 40.0f);
    outil->SetDimensions(100.0f, 20.0f, 10.0f);
    EXPECT_FLOAT_EQ(outil->GetRayonBout(), 10.0f);
    EXPECT_FLOAT_EQ(outil->GetRayon(), 10.0f);
    EXPECT_FLOAT_EQ(outil->GetRayonCorps(), 10.0f);
}

TEST(ProfilsOutils, CylindricalHolderLengthFollowsItsTwoCylinders)
{
    auto outil = Cree<NCOutilCylindrique>(32);
    VerifieProfil(*outil, {{0, 0, 0, 1}, {0, 20, 0, 1}, {0, 20, 20, 1}, {0, 40, 20, 1}, {0, 40, 60, 1}, {0, 0, 60, 1}});
    // This sets the upper cylinder's length, 40 before, so the total becomes 20 + 50 = 70 and the
    // gauge length follows.
    EXPECT_TRUE(outil->SetLong1(50.0f));
    EXPECT_FLOAT_EQ(outil->GetLongueurTotale(), 70.0f);
    EXPECT_FLOAT_EQ(outil->GetLongueurJauge(), 70.0f);
    // With the last argument true the step at (20, 20) disappears, and a cone runs from (20, 0)
    // straight to (40, 20).
    outil->SetParametres(40.0f, 20.0f, 40.0f, 20.0f, true);
    VerifieProfil(*outil, {{0, 0, 0, 1}, {0, 20, 0, 1}, {0, 40, 20, 1}, {0, 40, 60, 1}, {0, 0, 60, 1}});
}

TEST(ProfilsOutils, BoringCutterBuildsNoOutline)
{
    NCOutil* outil = CreeOutil(49, 0);
    ASSERT_NE(outil, nullptr);
    // A kind may have no outline: the build reports false, the placed profile is null and the
    // gauge length is 0, so users of these calls must cope with a null profile.
    EXPECT_FALSE(outil->ConstruitProfil());
    EXPECT_EQ(outil->GetProfilPlace(), nullptr);
    EXPECT_FLOAT_EQ(outil->GetLongueurJauge(), 0.0f);
    delete outil;
}

TEST(ProfilsOutils, DefaultDimensionsOfEveryKindAreValid)
{
    // The tools are tested as created, before any dimension is set.
    for (int type : {1, 2, 3, 6, 7, 8, 9, 13, 32, 49}) {
        std::unique_ptr<NCOutil> outil(CreeOutil(type, 0));
        ASSERT_TRUE(outil) << type;
        EXPECT_TRUE(outil->IsValide()) << type;
    }
}

TEST(ProfilsOutils, CuttersKeepTheGenericTripleInTheirOwnRadiusAndCuttingLength)
{
    for (int type : {1, 2, 3, 6, 7, 9, 49}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        auto outil = Cree<NCOutilFraisage>(type);
        auto copie = Cree<NCOutilFraisage>(type);
        ASSERT_TRUE(outil && copie);
        // The order is total length, cutting length, radius. The values are read back both as a
        // triple and one by one, so a kind that stores them elsewhere fails here.
        outil->SetDimensions(120.0f, 35.0f, 8.0f);
        float total = 0.0f, coupe = 0.0f, rayon = 0.0f;
        outil->GetDimensions(total, coupe, rayon);
        EXPECT_FLOAT_EQ(total, 120.0f);
        EXPECT_FLOAT_EQ(coupe, 35.0f);
        EXPECT_FLOAT_EQ(rayon, 8.0f);
        EXPECT_FLOAT_EQ(outil->GetLongueurTotale(), 120.0f);
        EXPECT_FLOAT_EQ(outil->GetLongueurCoupe(), 35.0f);
        EXPECT_FLOAT_EQ(outil->GetRayon(), 8.0f);

        EXPECT_FALSE(copie->IsEgal(outil.get()));
        copie->Copie(outil.get());
        EXPECT_TRUE(copie->IsEgal(outil.get()));
        // Only the cutting length differs here; the next call restores it and changes only the
        // radius, so each value is shown to count in the comparison.
        copie->SetDimensions(120.0f, 36.0f, 8.0f);
        EXPECT_FALSE(copie->IsEgal(outil.get()));
        copie->SetDimensions(120.0f, 35.0f, 9.0f);
        EXPECT_FALSE(copie->IsEgal(outil.get()));
    }
    // Another kind with the same triple is not equal.
    auto standard = Cree<NCOutilFraisage>(1);
    auto foret = Cree<NCOutilFraisage>(2);
    ASSERT_TRUE(standard && foret);
    standard->SetDimensions(120.0f, 35.0f, 8.0f);
    foret->SetDimensions(120.0f, 35.0f, 8.0f);
    EXPECT_FALSE(foret->IsEgal(standard.get()));
}

TEST(ProfilsOutils, CutterKindsStartFromTheirOwnRadiusAndCuttingLength)
{
    // These defaults are the ones the outline tests above rely on, for example cutting length 80
    // where the standard flank ends.
    EXPECT_FLOAT_EQ(NCOutilStandard().GetRayon(), 20.0f);
    EXPECT_FLOAT_EQ(NCOutilStandard().GetLongueurCoupe(), 80.0f);
    EXPECT_FLOAT_EQ(NCOutilChanfrein().GetRayon(), 6.0f);
    EXPECT_FLOAT_EQ(NCOutilChanfrein().GetLongueurCoupe(), 20.0f);
    EXPECT_FLOAT_EQ(NCOutilConique().GetLongueurCoupe(), 30.0f);
    EXPECT_FLOAT_EQ(NCOutilApt5().GetLongueurCoupe(), 20.0f);
    EXPECT_FLOAT_EQ(NCOutilForet().GetLongueurCoupe(), 80.0f);
}
