// Outlines and data of the turning inserts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/geometry/NCAngle.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "tools/factory/CreeOutil.h"
#include "tools/kinds/NCOutilTourForet.h"
#include "tools/kinds/NCOutilTourLosange.h"
#include "tools/kinds/NCOutilTourNCotes.h"
#include "tools/kinds/NCOutilTourParall.h"
#include "tools/kinds/NCOutilTourRond.h"
#include "tools/kinds/tests/CreeOutilType.h"

namespace {

constexpr float PI = NCAngle::Pi;

} // namespace

// The tool starts with side 20 and nose radius 3. The outline is shifted so that the centre of the
// nose arc, not the sharp corner, lies at (0, 0); the first side then runs at about y = -3.
TEST(PlaquettesTournage, SquareInsertHasTheNoseCentreAtTheOrigin)
{
    auto outil = Cree<NCOutilTourNCotes>(14);
    ASSERT_TRUE(outil);
    EXPECT_EQ(outil->GetNombreCotes(), 4u);
    NCProfilEvolue* profil = outil->GetProfilOutil();
    ASSERT_NE(profil, nullptr);
    // Middle of the first side, then a start point and an arc for each corner, then closed.
    ASSERT_EQ(profil->GetNombre(), 10u);
    // The arc ends lie slightly beyond the radius, by 0.01 along the diagonal, which is 0.00707 in
    // x and in y.
    const float d = 0.01f / std::sqrt(2.0f);
    EXPECT_NEAR(profil->At(0).m_point.x, 10.0f - 3.0f - d, 1e-4);
    EXPECT_NEAR(profil->At(0).m_point.y, -3.0f - d, 1e-4);
    // Point 0 is the middle of the first side and the corners follow in pairs, so index 8 is the
    // arc of the last corner, the nose.
    const NCVecteur2DEvolue& arcP0 = profil->At(8);
    ASSERT_EQ(arcP0.m_type, 1);
    EXPECT_NEAR(arcP0.GetArc().center.x, 0.0f, 1e-5);
    EXPECT_NEAR(arcP0.GetArc().center.y, 0.0f, 1e-5);
    EXPECT_NEAR(arcP0.GetArc().start.x, -3.0f - d, 1e-4);
    EXPECT_NEAR(arcP0.GetArc().end.y, -3.0f - d, 1e-4);
    EXPECT_EQ(profil->At(9).m_point.x, profil->At(0).m_point.x);
    // The vector leads from the nose centre to the middle of the square: 20 / 2 - 3 - d in both
    // directions. The outline's y is the tool's z, hence the 0 in y.
    const NCVecteur3D ref = outil->GetDecalage();
    EXPECT_NEAR(ref.x, 7.0f - d, 1e-4);
    EXPECT_NEAR(ref.y, 0.0f, 1e-6);
    EXPECT_NEAR(ref.z, 7.0f - d, 1e-4);
    EXPECT_NEAR(float(outil->GetAngleSommet()), PI / 2.0f, 1e-6);
}

// With radius 0 each corner is a single point and nothing is shifted: the middle of the first
// side, four corners and the closing point make six.
TEST(PlaquettesTournage, InsertWithoutNoseRadiusIsTheBarePolygon)
{
    auto outil = Cree<NCOutilTourNCotes>(14);
    outil->SetPlaquette(0.0f, 20.0f, 0.0f);
    EXPECT_EQ(outil->GetNombreCotes(), 4u); // the side count is kept
    NCProfilEvolue* profil = outil->GetProfilOutil();
    ASSERT_EQ(profil->GetNombre(), 6u);
    const float attendus[6][2] = {{10, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}, {10, 0}};
    for (UINT i = 0; i < 6; ++i) {
        EXPECT_EQ(profil->At(i).m_type, 0);
        EXPECT_NEAR(profil->At(i).m_point.x, attendus[i][0], 1e-4) << i;
        EXPECT_NEAR(profil->At(i).m_point.y, attendus[i][1], 1e-4) << i;
    }
}

// A quarter turn takes (20, 0) to (0, 20). The reference vector turns in the x-z plane in the same
// way, from (10, 10) to (-10, 10).
TEST(PlaquettesTournage, OrientationTurnsOutlineAndReferenceVector)
{
    auto outil = Cree<NCOutilTourNCotes>(14);
    outil->SetPlaquette(0.0f, 20.0f, 0.0f);
    outil->SetOrientation(PI / 2.0f);
    // The outline is built again after the new orientation, before it is read.
    outil->ConstruitProfil();
    NCProfilEvolue* profil = outil->GetProfilOutil();
    EXPECT_NEAR(profil->At(1).m_point.x, 0.0f, 1e-4);
    EXPECT_NEAR(profil->At(1).m_point.y, 20.0f, 1e-4);
    const NCVecteur3D ref = outil->GetDecalage();
    EXPECT_NEAR(ref.x, -10.0f, 1e-4);
    EXPECT_NEAR(ref.z, 10.0f, 1e-4);
}

// The diameter sets the nose radius to half its value, 5. The tolerance allows arc radii from
// 4.979 to 5.001, since the short flats leave the arcs a little under 5.
TEST(PlaquettesTournage, CircularInsertIsFourArcsAndShortFlats)
{
    auto outil = Cree<NCOutilTourRond>(22);
    ASSERT_TRUE(outil);
    EXPECT_TRUE(outil->SetDiametre(10.0f));
    EXPECT_FLOAT_EQ(outil->GetRayonBout(), 5.0f);
    NCProfilEvolue* profil = outil->GetProfilOutil();
    int arcs = 0;
    for (UINT i = 0; i < profil->GetNombre(); ++i)
        if (profil->At(i).m_type == 1) {
            ++arcs;
            EXPECT_NEAR(profil->At(i).GetArc().start.Distance(profil->At(i).GetArc().center), 4.99f, 0.011f);
        }
    EXPECT_EQ(arcs, 4);
    // From the end of the first arc to the start of the next: a flat of 0.02.
    EXPECT_NEAR(profil->At(1).m_point.Distance(profil->At(2).GetArc().start), 0.0f, 1e-5);
    // The outline starts in the middle of a flat, so its first segment is half of 0.02.
    EXPECT_NEAR(profil->At(0).m_point.Distance(profil->At(1).m_point), 0.01f, 1e-4);
}

// One class serves several type codes and takes its angle from the code. Cree returns null when
// the factory makes another class, so the null check also verifies which class belongs to the
// code.
TEST(PlaquettesTournage, FixedAngleCodesKeepTheirAngleAndCode)
{
    const struct {
        int type;
        float degres;
    } cas[] = {{16, 80}, {17, 55}, {18, 75}, {19, 86}, {20, 35}, {50, 35}};
    for (const auto& c : cas) {
        auto outil = Cree<NCOutilTourLosange>(c.type);
        ASSERT_TRUE(outil) << c.type;
        EXPECT_EQ(outil->GetType(), c.type);
        EXPECT_EQ(outil->GetFamille(), 2);
        EXPECT_NEAR(float(outil->GetAngleSommet()), c.degres * PI / 180.0f, 1e-6);
        EXPECT_TRUE(outil->IsValide());
    }
    auto parall = Cree<NCOutilTourParall>(29);
    ASSERT_TRUE(parall);
    EXPECT_EQ(parall->GetType(), 29);
    EXPECT_NEAR(float(parall->GetAngleSommet()), 85.0f * PI / 180.0f, 1e-6);
}

TEST(PlaquettesTournage, Validity)
{
    auto triangle = Cree<NCOutilTourNCotes>(15);
    EXPECT_TRUE(triangle->IsValide());
    // A triangle with sides of 6 has room for a circle of radius 6 / (2 x sqrt(3)), about 1.73, so
    // a nose radius of 3 cannot fit.
    triangle->SetPlaquette(0.0f, 6.0f, 3.0f);
    EXPECT_FALSE(triangle->IsValide());
    auto losange = Cree<NCOutilTourLosange>(50);
    losange->SetPlaquette(PI / 6.0f, 20.0f, 5.0f); // sin 30° x 20 / 2 = 5
    EXPECT_TRUE(losange->IsValide());
    // The limit itself is allowed, as the case before shows; 5.1 is just over it.
    losange->SetPlaquette(PI / 6.0f, 20.0f, 5.1f);
    EXPECT_FALSE(losange->IsValide());
}

// The length of each component is the nose radius, 3. Codes 1 to 4 point to the corners, 5 to 8
// along one axis, and 0 and 9 give no vector.
TEST(PlaquettesTournage, NoseVectorByPositionCode)
{
    auto outil = Cree<NCOutilTourNCotes>(14);
    const struct {
        unsigned int itn;
        float x, z;
    } cas[] = {{0, 0, 0}, {1, 3, 3}, {2, -3, 3}, {3, -3, -3}, {4, 3, -3},
               {5, 3, 0}, {6, 0, 3}, {7, -3, 0}, {8, 0, -3},  {9, 0, 0}};
    for (const auto& c : cas) {
        outil->SetItn(c.itn);
        const NCVecteur3D v = outil->GetVecteurNez();
        EXPECT_FLOAT_EQ(v.x, c.x) << c.itn;
        EXPECT_FLOAT_EQ(v.z, c.z) << c.itn;
    }
}

TEST(PlaquettesTournage, CopyKeepsTheInvertedViewAndComparesEqual)
{
    auto source = Cree<NCOutilTourParall>(51);
    source->SetPlaquette(1.0f, 25.0f, 2.0f);
    auto copie = Cree<NCOutilTourParall>(51);
    copie->Copie(source.get());
    EXPECT_TRUE(copie->IsEgal(source.get()));
    // Comparing with a tool of another class must give false.
    auto autre = Cree<NCOutilTourLosange>(50);
    EXPECT_FALSE(autre->IsEgal(source.get()));
}

// The tip height is the radius over the tangent of half the point angle: 20 / tan 60° = 11.547.
// The upper attach point stays 0.
TEST(PlaquettesTournage, LatheDrillHasARevolutionOutlineWithoutAttachPoints)
{
    auto outil = Cree<NCOutilTourForet>(48);
    ASSERT_TRUE(outil);
    EXPECT_EQ(outil->GetType(), 48);
    NCProfilEvolue* profil = outil->GetProfilOutil();
    ASSERT_EQ(profil->GetNombre(), 5u);
    EXPECT_NEAR(profil->At(1).m_point.y, 20.0f / std::tan(PI / 3.0f), 1e-4);
    EXPECT_FLOAT_EQ(profil->m_point_accroche1, 0.0f);
}
