/*
 * Checks the basic behaviour of a profile, a list of points (m_type 0) and arcs (m_type 1) with a
 * few attach fields beside it. The tests cover measuring, reversing, mirroring, inserting, copying
 * and conversion into plain polygons. Reversing and mirroring must keep an arc on the same side of
 * its chord as the transformed outline requires, so start, end and direction are checked together.
 * The conversions return raw pointers that the tests take over in unique_ptr.
 */
#include "geometry/profiles/NCProfilEvolue.h"

#include "geometry/profiles/tests/ProfilTestOutils.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
NCVecteur2D V(float x, float y) { return NCVecteur2D(x, y); }
} // namespace

TEST(NCProfilEvolue, EmptyProfileMeasures)
{
    NCProfilEvolue p;
    EXPECT_EQ(0.0f, p.GetPremierPoint().x);
    EXPECT_EQ(0.0f, p.GetDernierPoint().y);
    EXPECT_TRUE(p.IsFerme(1e-6f));
    // With no elements the extremes keep their starting values, which leaves each minimum above
    // its maximum. The starting maximum differs by method: -1e7 here, but -1e8 in GetBoite.
    EXPECT_EQ(-1e7f, p.GetXMax());
    EXPECT_EQ(1e8f, p.GetXMin());
    EXPECT_EQ(-1e7f, p.GetYMax());
    EXPECT_EQ(1e8f, p.GetYMin());
    NCVecteur2D mn, mx;
    p.GetBoite(mn, mx);
    EXPECT_EQ(1e8f, mn.x);
    EXPECT_EQ(-1e8f, mx.y);
    std::unique_ptr<NCProfil<NCVecteur2D>> poly(p.Discretise(0.01f));
    EXPECT_EQ(0u, poly->GetNombre());
    EXPECT_EQ(0.0f, p.GetDistanceMax());
}

TEST(NCProfilEvolue, InverseTurnsArcsAndPrecedesThemWithTheirNewStart)
{
    NCProfilEvolue p;
    p.m_point_accroche0 = 3;
    p.m_point_accroche1 = 7;
    p.AjoutePoint(0, 0, 1);                       // A
    p.AjouteArc(V(5, 0), V(0, 0), V(5, 5), 0, 0); // B -> C
    p.AjoutePoint(10, 10, 1);                     // D
    // The order becomes D, C, arc from C to B, A. The point C is added because an arc is preceded
    // by its start, and it takes the arc's flag 0. Direction goes from 0 to 1 so that the swapped
    // ends still describe the same curve.
    p.Inverse();
    ASSERT_EQ(4u, p.GetNombre());
    EXPECT_EQ(10.0f, p.At(0).m_point.x);
    EXPECT_EQ(0, p.At(1).m_type);
    EXPECT_EQ(5.0f, p.At(1).m_point.x);
    EXPECT_EQ(5.0f, p.At(1).m_point.y);
    EXPECT_EQ(0, p.At(1).coupant);
    EXPECT_EQ(1, p.At(2).m_type);
    EXPECT_EQ(5.0f, p.At(2).m_arc.start.y);
    EXPECT_EQ(0.0f, p.At(2).m_arc.end.x);
    EXPECT_EQ(1, p.At(2).m_arc.direction);
    EXPECT_EQ(0.0f, p.At(3).m_point.x);
    // The attach fields stay as they were; reversing the outline does not exchange them.
    EXPECT_EQ(3.0f, p.m_point_accroche0);
    EXPECT_EQ(7.0f, p.m_point_accroche1);
}

TEST(NCProfilEvolue, MiroirOfOneArcKeepsDirectionAndReversesIt)
{
    NCProfilEvolue p;
    p.AjouteArc(V(0, 5), V(5, 5), V(0, 10), 0, 1);
    // Mirroring x to -x flips the turning sense and reversing the run flips it back, so direction
    // stays 0. The arc now goes from (0, 10) to (-5, 5), after a point at its new start.
    p.Miroir();
    ASSERT_EQ(2u, p.GetNombre());
    EXPECT_EQ(0, p.At(0).m_type);
    EXPECT_EQ(0.0f, p.At(0).m_point.x);
    EXPECT_EQ(10.0f, p.At(0).m_point.y);
    EXPECT_EQ(0, p.At(1).m_arc.direction);
    EXPECT_EQ(-5.0f, p.At(1).m_arc.end.x);
}

TEST(NCProfilEvolue, InsertAndDeleteElements)
{
    NCProfilEvolue p = ProfilDePoints({{0, 0}, {1, 1}});
    NCVecteur2DEvolue e(V(9, 9), 0);
    // An index past the end appends instead of failing.
    p.InsereElement(10, e);
    ExpectPoints({{0, 0}, {1, 1}, {9, 9}}, p);
    p.InsereElement(0, NCVecteur2DEvolue(V(-1, -1), 1));
    ExpectPoints({{-1, -1}, {0, 0}, {1, 1}, {9, 9}}, p);
    // Deleting at an index past the end changes nothing.
    p.SupprimeElement(7);
    EXPECT_EQ(4u, p.GetNombre());
    p.SupprimeElement(1);
    ExpectPoints({{-1, -1}, {1, 1}, {9, 9}}, p);
    // The flag 0 given to (9, 9) travels with it as insertions and deletions move it.
    EXPECT_EQ(0, p.At(2).coupant);
}

TEST(NCProfilEvolue, LongueurAccroche)
{
    NCProfilEvolue p;
    struct {
        float a0, a1, attendu;
    } cas[] = {{0, 30, 30}, {5, 2, 0}, {0, 10001, 0}, {0, 10000, 10000}};
    for (const auto& c : cas) {
        p.m_point_accroche0 = c.a0;
        p.m_point_accroche1 = c.a1;
        EXPECT_EQ(c.attendu, p.GetLongueurAccroche());
    }
}

TEST(NCProfilEvolue, CopyKeepsElementsAndAttachFields)
{
    NCProfilEvolue p = ProfilDePoints({{0, 0}, {2, 3}});
    p.m_point_elastique_y = 4;
    NCProfilEvolue q(p);
    ExpectPoints({{0, 0}, {2, 3}}, q);
    EXPECT_EQ(4.0f, q.m_point_elastique_y);
    NCProfilEvolue r;
    r.CopieElements(&p);
    // Unlike the copy constructor, CopieElements takes the elements alone: r keeps its own 0
    // although p holds 4. A null source empties the list.
    EXPECT_EQ(0.0f, r.m_point_elastique_y);
    EXPECT_EQ(2u, r.GetNombre());
    r.CopieElements(nullptr);
    EXPECT_EQ(0u, r.GetNombre());
}

TEST(NCProfilEvolue, BoiteNonCoupantUsesOnlyNonCuttingPoints)
{
    NCProfilEvolue p;
    p.AjoutePoint(1, 2, 0);
    p.AjoutePoint(50, 50, 1);
    p.AjoutePoint(3, -1, 0);
    NCVecteur2D mn, mx;
    p.GetBoiteNonCoupant(mn, mx);
    // The cutting point (50, 50) would stretch the box to 50 on both axes; it is ignored, leaving
    // (1, -1) to (3, 2).
    EXPECT_EQ(1.0f, mn.x);
    EXPECT_EQ(-1.0f, mn.y);
    EXPECT_EQ(3.0f, mx.x);
    EXPECT_EQ(2.0f, mx.y);
}

TEST(NCProfilEvolue, DiscretiseDropsNearDuplicatesAgainstTheDroppedPosition)
{
    NCProfilEvolue p;
    p.AjoutePoint(0, 0, 1);
    p.AjoutePoint(0.006f, 0, 1); // dropped
    p.AjoutePoint(0.012f, 0, 0); // within 0.01 of the dropped one: dropped too
    p.AjoutePoint(5, 0, 0);
    p.AjouteArc(V(5, 5), V(5, 0), V(10, 5), 0, 1); // its start repeats (5, 0)
    std::unique_ptr<NCProfil<NCVecteur2D>> poly(p.Discretise(0.1f));
    std::unique_ptr<NCProfil<NCVecteur2DCoupant>> polyC(p.DiscretiseCoupant(0.1f));
    ASSERT_GE(poly->GetNombre(), 4u);
    // Both conversions must drop the same points, otherwise an index into one would not fit the
    // other.
    EXPECT_EQ(poly->GetNombre(), polyC->GetNombre());
    EXPECT_EQ(5.0f, poly->Element(1)->x);
    // (5, 0) keeps its own flag 0 because the arc's repeated start is the one dropped. Element 2
    // is the first stepped point of the arc and carries the arc's flag 1.
    EXPECT_EQ(0, polyC->Element(1)->coupant);
    EXPECT_EQ(1, polyC->Element(2)->coupant);
    const NCVecteur2D dernier = *poly->Element(poly->GetNombre() - 1);
    EXPECT_NEAR(10, dernier.x, 1e-4);
    EXPECT_NEAR(5, dernier.y, 1e-4);
}

TEST(NCProfilEvolue, GetBoiteStepsArcs)
{
    NCProfilEvolue p;
    p.AjoutePoint(0, 0, 1);
    p.AjouteArc(V(0, 10), V(0, 0), V(0, 20), 0, 1); // right half circle
    NCVecteur2D mn, mx;
    p.GetBoite(mn, mx);
    // Both ends of the arc lie at x = 0, so the 10 can come only from the bulge between them.
    EXPECT_NEAR(10, mx.x, 1e-3);
    EXPECT_NEAR(20, mx.y, 1e-4);
    EXPECT_NEAR(0.0f, mn.x, 1e-5);
}
