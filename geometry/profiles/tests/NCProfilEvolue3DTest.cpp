/*
 * Checks 3D arcs and the profiles built from points and arcs. Arc tests start from a quarter
 * circle around Z and look at angles, membership, line intersection, construction from three
 * points and division into steps. Profile tests then reverse, flatten and convert profiles between
 * 2D and a 3D frame, following the arc direction and the cutting flags through each change. Sense
 * 0 turns counterclockwise about the arc axis and 1 the other way, and most expected values follow
 * from that convention.
 */
#include "geometry/profiles/NCGeometrieMesure.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "geometry/profiles/NCProfilEvolue3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {
constexpr float kPi = 3.14159265f;
const NCVecteur3D kZ(0, 0, 1);

// Both senses share the ends (1, 0, 0) and (0, 1, 0): 0 gives the short quarter, 1 the remaining
// three quarters.
NCGeometrieMesure Quart(int sens)
{
    return NCGeometrieMesure(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), kZ, sens);
}

void ExpectV(const NCVecteur3D& v, float x, float y, float z, float tol = 1e-5f)
{
    EXPECT_NEAR(x, v.x, tol);
    EXPECT_NEAR(y, v.y, tol);
    EXPECT_NEAR(z, v.z, tol);
}
} // namespace

TEST(NCGeometrieMesure, QuarterArcAngles)
{
    const NCGeometrieMesure a = Quart(0);
    EXPECT_FLOAT_EQ(1.0f, a.GetRayon());
    EXPECT_NEAR(kPi / 2, float(a.GetAngle()), 1e-5);
    EXPECT_NEAR(0.0f, float(a.GetAngleDebut()), 1e-6);
    EXPECT_NEAR(kPi / 2, float(a.GetAngleFin()), 1e-5);
    // With sense 1 the end angle is negative, a quarter turn minus a full one, so the sign of the
    // sweep tells the direction.
    EXPECT_NEAR(-3 * kPi / 2, float(Quart(1).GetAngleFin()), 1e-5);
}

TEST(NCGeometrieMesure, IsSurArcFollowsSense)
{
    const NCGeometrieMesure a = Quart(0);
    EXPECT_TRUE(a.IsSurArc(NCVecteur3D(0.70710678f, 0.70710678f, 0)));
    EXPECT_FALSE(a.IsSurArc(NCVecteur3D(0, -1, 0)));
    // The direction is within the quarter but the distance from the centre is 0.707, so the radius
    // is tested as well as the angle.
    EXPECT_FALSE(a.IsSurArc(NCVecteur3D(0.5f, 0.5f, 0)));
    const NCGeometrieMesure b = Quart(1);
    EXPECT_TRUE(b.IsSurArc(NCVecteur3D(0, -1, 0)));
    EXPECT_FALSE(b.IsSurArc(NCVecteur3D(0.70710678f, 0.70710678f, 0)));
    // Equal start and end mean a full circle, not an empty arc.
    const NCGeometrieMesure cercle(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(1, 0, 0), kZ, 0);
    EXPECT_TRUE(cercle.IsSurArc(NCVecteur3D(-1, 0, 0)));
    EXPECT_TRUE(cercle.IsSurArc(NCVecteur3D(0, -1, 0)));
}

TEST(NCGeometrieMesure, IntersecteDroiteBoundedCases)
{
    const NCGeometrieMesure a = Quart(0);
    NCVecteur3D q1, q2;
    int n = -1;
    // The return value is a code, not a count: 3 for a line cutting the circle, although only one
    // of the two hits, x = 0.866, is on the quarter. The count comes back in n.
    EXPECT_EQ(3, a.IntersecteDroite(NCVecteur3D(-2, 0.5f, 0), NCVecteur3D(2, 0.5f, 0), 0, q1, q2, n));
    EXPECT_EQ(1, n);
    ExpectV(q1, 0.8660254f, 0.5f, 0);
    // A tangent line returns 1, and both output points receive the contact point.
    EXPECT_EQ(1, a.IntersecteDroite(NCVecteur3D(-2, 1, 0), NCVecteur3D(2, 1, 0), 0, q1, q2, n));
    EXPECT_EQ(1, n);
    ExpectV(q1, 0, 1, 0);
    ExpectV(q2, 0, 1, 0);
    // The segment stops at x = 0.5, before the hit at 0.866. With 0 as third argument it is
    // bounded by its ends; with 1, as in the next call, the line is extended and the hit is found.
    EXPECT_EQ(0, a.IntersecteDroite(NCVecteur3D(-2, 0.5f, 0), NCVecteur3D(0.5f, 0.5f, 0), 0, q1, q2, n));
    EXPECT_EQ(3, a.IntersecteDroite(NCVecteur3D(-2, 0.5f, 0), NCVecteur3D(0.5f, 0.5f, 0), 1, q1, q2, n));
    // The two points are too close to give a direction, so nothing is found, and q1 comes back as
    // the origin instead of keeping its earlier value.
    EXPECT_EQ(0, a.IntersecteDroite(NCVecteur3D(0, 0, 0), NCVecteur3D(0.0001f, 0, 0), 1, q1, q2, n));
    ExpectV(q1, 0, 0, 0);
}

TEST(NCGeometrieMesure, ArcParTroisPoints)
{
    NCVecteur3D n = kZ;
    NCGeometrieMesure a;
    const NCVecteur3D p1(1, 0, 0), p2(0.70710678f, 0.70710678f, 0), p3(0, 1, 0);
    ASSERT_TRUE(ArcParTroisPoints(p1, p2, p3, NCVecteur3D(0, 0, 0), n, a));
    ExpectV(a.GetCentre(), 0, 0, 0);
    ExpectV(a.GetDebut(), 1, 0, 0);
    ExpectV(a.GetFin(), 0, 1, 0);
    EXPECT_EQ(0, a.GetSens());
    // The same points given backwards swap the ends, and the sense becomes 1, so the arc still
    // runs through p2.
    ASSERT_TRUE(ArcParTroisPoints(p3, p2, p1, NCVecteur3D(0, 0, 0), n, a));
    ExpectV(a.GetDebut(), 0, 1, 0);
    ExpectV(a.GetFin(), 1, 0, 0);
    EXPECT_EQ(1, a.GetSens());
    // Starts as a valid arc so that the last check can show that three failed calls left it
    // untouched.
    NCGeometrieMesure b = a;
    // Points in line have no circle through them.
    EXPECT_FALSE(ArcParTroisPoints(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 0), NCVecteur3D(2, 2, 0),
                                   NCVecteur3D(0, 0, 0), n, b));
    NCVecteur3D nul(0, 0, 0);
    // A null normal gives no plane to turn in.
    EXPECT_FALSE(ArcParTroisPoints(p1, p2, p3, NCVecteur3D(0, 0, 0), nul, b));
    NCVecteur3D haut = kZ;
    // The first point is at z = 1 and the others at z = 0, so they share no plane perpendicular to
    // Z.
    EXPECT_FALSE(ArcParTroisPoints(NCVecteur3D(1, 0, 1), p2, p3, NCVecteur3D(0, 0, 0), haut, b));
    ExpectV(b.GetDebut(), 0, 1, 0);
}

TEST(NCGeometrieMesure, ArcParTroisPointsBeyondHalfTurnPassesThroughMiddle)
{
    NCVecteur3D n = kZ;
    NCGeometrieMesure a;
    // The two points farthest apart are (1, 0) and (-0.7, 0.7); (0, -1) lies on the longer way.
    const NCVecteur3D p1(1, 0, 0), p2(-0.70710678f, 0.70710678f, 0), p3(0, -1, 0);
    ASSERT_TRUE(ArcParTroisPoints(p1, p2, p3, NCVecteur3D(0, 0, 0), n, a));
    ExpectV(a.GetDebut(), 1, 0, 0);
    ExpectV(a.GetFin(), -0.70710678f, 0.70710678f, 0);
    // The ends are not simply the first and last points given: p3 ends up inside the arc. Going
    // from 0 to 135 degrees with sense 1 sweeps 225 degrees and passes 270, where p3 lies.
    EXPECT_EQ(1, a.GetSens());
    EXPECT_TRUE(a.IsSurArc(p3));
}

TEST(NCIterateurArc3D, QuarterOfRadiusTen)
{
    const NCGeometrieMesure a(NCVecteur3D(0, 0, 5), NCVecteur3D(10, 0, 5), NCVecteur3D(0, 10, 5), kZ, 0);
    NCIterateurArc3D it(a, 0.01f);
    // 18 steps of 5 degrees keep the chord within 10 * (1 - cos 2.5°) = 0.0095 of the arc, under
    // the 0.01 asked. With 17 steps the gap would be about 0.0107.
    EXPECT_EQ(18u, it.GetNombre());
    int points = 0;
    NCVecteur3D dernier;
    for (; !it.EstFin(); it.Avance(), ++points) dernier = PointSurArc3D(it);
    // The start point is delivered too, so a loop yields one point more than GetNombre.
    EXPECT_EQ(19, points);
    ExpectV(dernier, 0, 10, 5, 1e-4f);
}

TEST(NCProfilEvolue3D, DiscretiseDropsClosePoints)
{
    NCProfilEvolue3D p;
    p.AjoutePoint(NCVecteur3D(0, 0, 0), 1);
    p.AjoutePoint(NCVecteur3D(0, 0, 0.005f), 1);
    p.AjoutePoint(NCVecteur3D(0, 0, 1), 1);
    // The caller owns the returned polyline. The second point is 0.005 from the first and is
    // dropped under the 0.1 tolerance.
    std::unique_ptr<NCProfil<NCVecteur3D>> poly(p.Discretise(0.1f));
    ASSERT_EQ(2u, poly->GetNombre());
    ExpectV(*poly->Element(1), 0, 0, 1);
}

TEST(NCProfilEvolue3D, InverseReversesArcs)
{
    NCProfilEvolue3D p;
    p.AjoutePoint(NCVecteur3D(0, 0, 0), 1);
    p.AjouteArc(NCVecteur3D(1, 1, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(2, 1, 0), kZ, 0, 0);
    p.AjoutePoint(NCVecteur3D(5, 5, 5), 1);
    p.Inverse();
    // Three elements become four: the end of the old arc, (2, 1, 0), now needs a point of its own
    // ahead of the reversed arc. It carries the flag 0, as the arc did.
    ASSERT_EQ(4u, p.GetNombre());
    ExpectV(p.At(0).m_point, 5, 5, 5);
    ExpectV(p.At(1).m_point, 2, 1, 0);
    EXPECT_EQ(0, p.At(1).coupant);
    EXPECT_EQ(1, p.At(2).m_type);
    // Swapping the ends without changing the sense would describe the rest of the circle, so both
    // change together.
    EXPECT_EQ(1, p.At(2).m_arc.GetSens());
    ExpectV(p.At(2).m_arc.GetDebut(), 2, 1, 0);
    ExpectV(p.At(3).m_point, 0, 0, 0);
    NCProfilEvolue3D seul;
    seul.AjouteArc(Quart(0), 1);
    seul.Inverse();
    // A lone arc has no neighbour to link to, and no point is added.
    EXPECT_EQ(1u, seul.GetNombre());
}

TEST(NCProfilEvolue3D, DepuisProfilAndVersProfil)
{
    NCProfilEvolue p2;
    p2.AjoutePoint(5, 10, 0);
    p2.AjouteArc(NCVecteur2D(0, 0), NCVecteur2D(5, 0), NCVecteur2D(0, 5), 0, 1);
    NCProfilEvolue3D p;
    // The frame has its origin at z = 100, so the points and the arc centre are lifted there,
    // while flags and direction are kept.
    p.DepuisProfil(p2, NCRepere3D(NCVecteur3D(0, 0, 100)));
    ASSERT_EQ(2u, p.GetNombre());
    ExpectV(p.At(0).m_point, 5, 10, 100);
    EXPECT_EQ(0, p.At(0).coupant);
    const NCGeometrieMesure& a = p.At(1).m_arc;
    ExpectV(a.GetCentre(), 0, 0, 100);
    ExpectV(a.GetDebut(), 5, 0, 100);
    ExpectV(a.GetFin(), 0, 5, 100);
    ExpectV(a.GetAxe(), 0, 0, 1);
    EXPECT_EQ(0, a.GetSens());

    NCProfilEvolue3D q;
    q.AjouteArc(NCVecteur3D(0, 0, 1), NCVecteur3D(1, 0, 1), NCVecteur3D(0, 1, 1), kZ, 0, 1);
    q.AjoutePoint(NCVecteur3D(2, 3, 4), 1);
    // This frame is turned half a turn about X. Seen from the other side, the arc direction goes
    // from 0 to 1 and y = 3 becomes -3; the height is lost in 2D.
    const NCRepere3D f(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(0, -1, 0), NCVecteur3D(0, 0, -1));
    NCProfilEvolue r;
    q.VersProfil(f, r);
    ASSERT_EQ(2u, r.GetNombre());
    EXPECT_EQ(1, r.At(0).m_arc.direction);
    EXPECT_FLOAT_EQ(-3.0f, r.At(1).m_point.y);
    EXPECT_FLOAT_EQ(2.0f, r.At(1).m_point.x);
}

TEST(NCProfilEvolue3D, DiscretiseSurPlanProjectsEveryPoint)
{
    NCProfilEvolue3D p;
    p.AjoutePoint(NCVecteur3D(1, 2, 3), 0);
    p.AjoutePoint(NCVecteur3D(1, 2, 3.001f), 1);
    p.AjouteArc(Quart(0), 1);
    const NCProfilEvolue3D r = p.DiscretiseSurPlan(NCPln(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1)), 0.1f);
    NCIterateurArc3D it(p.At(2).m_arc, 0.1f);
    // The first two points project onto the same spot and both stay: unlike Discretise, nothing is
    // merged. The arc adds its steps plus one point.
    ASSERT_EQ(2u + it.GetNombre() + 1, r.GetNombre());
    ExpectV(r.At(0).m_point, 1, 2, 0);
    EXPECT_EQ(0, r.At(0).coupant);
    // The projection is returned as a new profile, and the source keeps its height.
    EXPECT_EQ(3.0f, p.At(0).m_point.z);
}
