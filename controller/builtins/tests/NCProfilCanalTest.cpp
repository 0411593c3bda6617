/*
 * Builds small 2D profiles from a start point and checks hand-worked geometry on them. Each line
 * or arc added starts where the previous element ends, so a profile is a linked chain whose order
 * of calls sets its shape. The chain is then asked for its box, its intersections with a segment
 * and its roughing points, the last two written into a vector the caller passes. Tests check the
 * returned count before reading that vector, and share no state with one another.
 */
#include "controller/builtins/NCProfilCanal.h"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace {

using Points = std::vector<NCIntersectionProfil>;

// Compares coordinates only, within 1e-3; the parameter and the element of a hit are left for the
// caller to check.
void ExpectPoint(const NCIntersectionProfil& i, double x, double y)
{
    EXPECT_NEAR(i.point.x, x, 1e-3);
    EXPECT_NEAR(i.point.y, y, 1e-3);
}

TEST(NCProfilCanal, ElementsChainFromTheStartPoint)
{
    NCProfilCanal p(1, 2);
    p.AjouteLigne(5, 2);
    // End point first, then centre. The start is the line's end (5, 2), so the radius comes out as
    // the distance to (5, 4), which is 2.
    p.AjouteArcCentre(5, 6, 5, 4, NCElementProfilCanal::TRIGO);
    ASSERT_EQ(p.GetNombre(), 2);
    const NCElementProfilCanal* arc = p.GetDernier();
    EXPECT_EQ(arc->m_precedent, p.GetPremier());
    EXPECT_EQ(p.GetPremier()->m_suivant, arc);
    EXPECT_DOUBLE_EQ(arc->m_debut.x, 5);
    EXPECT_DOUBLE_EQ(arc->m_debut.y, 2);
    EXPECT_DOUBLE_EQ(arc->m_rayon, 2);
    // Counter-clockwise from -90 to +90 degrees.
    EXPECT_NEAR(arc->m_angleDebut, -M_PI / 2, 1e-12);
    EXPECT_NEAR(arc->m_angleFin, M_PI / 2, 1e-12);
}

TEST(NCProfilCanal, ArcByRadiusPutsItsCentreOnTheSideOfItsSense)
{
    // The chord runs from (0, 0) to (10, 0), so its half is 5. Radius 5 puts the centre on its
    // middle; radius 10 puts it sqrt(100 - 25) = 8.66 away, below for HORAIRE and above for TRIGO.
    // Radius 4.9 is shorter than the half chord, so no such arc exists and none is added.
    struct Cas {
        double rayon;
        int sens;
        bool ajoute;
        double cx, cy;
    } cas[] = {
        {5, NCElementProfilCanal::HORAIRE, true, 5, 0},
        {10, NCElementProfilCanal::HORAIRE, true, 5, -8.6602540},
        {10, NCElementProfilCanal::TRIGO, true, 5, 8.6602540},
        {4.9, NCElementProfilCanal::TRIGO, false, 0, 0},
    };
    for (const Cas& c : cas) {
        NCProfilCanal p(0, 0);
        EXPECT_EQ(p.AjouteArcRayon(10, 0, c.rayon, c.sens), c.ajoute) << c.rayon;
        ASSERT_EQ(p.GetNombre(), c.ajoute ? 1 : 0);
        if (!c.ajoute) continue;
        EXPECT_NEAR(p.GetDernier()->m_centre.x, c.cx, 1e-6);
        EXPECT_NEAR(p.GetDernier()->m_centre.y, c.cy, 1e-6);
    }
}

TEST(NCProfilCanal, BoxHoldsOnlyTheEndPointsOfArcs)
{
    // An empty profile gives inverted limits, the minimum at 100000 and the maximum at -100000.
    NCProfilCanal vide(0, 0);
    const NCBoiteProfil b0 = vide.BoiteEnglobante();
    EXPECT_EQ(b0.xMin, 100000);
    EXPECT_EQ(b0.yMax, -100000);

    // This half circle rises to (0, 10), yet yMax stays 0, so the box can be smaller than the
    // curve.
    NCProfilCanal p(10, 0);
    p.AjouteArcCentre(-10, 0, 0, 0, NCElementProfilCanal::TRIGO);
    const NCBoiteProfil b = p.BoiteEnglobante();
    EXPECT_EQ(b.xMin, -10);
    EXPECT_EQ(b.xMax, 10);
    EXPECT_EQ(b.yMin, 0);
    EXPECT_EQ(b.yMax, 0);
}

TEST(NCProfilCanal, IntersectionsOfASquareAreSortedAlongTheSegment)
{
    NCProfilCanal p(0, 0);
    p.AjouteLigne(10, 0);
    p.AjouteLigne(10, 10);
    p.AjouteLigne(0, 10);
    p.AjouteLigne(0, 0);
    Points r;
    ASSERT_EQ(p.Intersections({-5, 5}, {15, 5}, r, false), 2);
    ExpectPoint(r[0], 0, 5);
    // The parameter is the fraction of the segment: from x = -5 over a length of 20, x = 0 gives 5
    // / 20 and x = 10 gives 15 / 20.
    EXPECT_NEAR(r[0].parametre, 0.25, 1e-12);
    // The left side was added last but is met first, so the order of hits does not follow the
    // order of the elements.
    EXPECT_EQ(r[0].element, p.GetDernier());
    ExpectPoint(r[1], 10, 5);
    EXPECT_NEAR(r[1].parametre, 0.75, 1e-12);
    // Short of the profile: nothing, unless the line is prolonged.
    EXPECT_EQ(p.Intersections({-5, 5}, {-2, 5}, r, false), 0);
    ASSERT_EQ(p.Intersections({-5, 5}, {-2, 5}, r, true), 2);
    // The parameter still counts in lengths of the given segment, here 3, so x = 10 lies at 15 /
    // 3. The earlier hits are gone from r.
    EXPECT_NEAR(r[1].parametre, 5.0, 1e-12);
}

TEST(NCProfilCanal, ASegmentEndingOnALineStartMeetsItAtParameterOne)
{
    NCProfilCanal p(10, 0);
    p.AjouteLigne(10, 10);
    Points r;
    // Both ends are inclusive here: the end of the segment touches the start of the line and
    // counts once.
    ASSERT_EQ(p.Intersections({-5, -5}, {10, 0}, r, false), 1);
    EXPECT_EQ(r[0].parametre, 1.0);
    ExpectPoint(r[0], 10, 0);
}

TEST(NCProfilCanal, AnArcIsMetOnlyOnItsOwnPart)
{
    NCProfilCanal p(10, 0);
    p.AjouteArcCentre(-10, 0, 0, 0, NCElementProfilCanal::TRIGO); // upper half
    Points r;
    // On a circle of radius 10, y = 5 is reached at x = +/- sqrt(100 - 25).
    ASSERT_EQ(p.Intersections({-20, 5}, {20, 5}, r, false), 2);
    ExpectPoint(r[0], -8.6602540, 5);
    ExpectPoint(r[1], 8.6602540, 5);
    // The full circle would be cut at y = -5 too, but those points lie outside the arc's angles.
    EXPECT_EQ(p.Intersections({-20, -5}, {20, -5}, r, false), 0);

    // Same half run the other way: start and end are swapped along with the sense, so the part
    // covered must not change.
    NCProfilCanal q(-10, 0);
    q.AjouteArcCentre(10, 0, 0, 0, NCElementProfilCanal::HORAIRE); // upper half, clockwise
    EXPECT_EQ(q.Intersections({-20, 5}, {20, 5}, r, false), 2);
    EXPECT_EQ(q.Intersections({-20, -5}, {20, -5}, r, false), 0);
}

// A quarter circle from (10, 0) to (20, 10) about (10, 10), counter-clockwise, roughed upwards
// in steps of 4: the hits at y = 0, 4 and 8, then the arc's end as the corner.
TEST(NCProfilCanal, RoughingPointsFollowAnArcStepByStep)
{
    NCProfilCanal p(10, 0);
    p.AjouteArcCentre(20, 10, 10, 10, NCElementProfilCanal::TRIGO);
    Points r;
    ASSERT_EQ(p.PointsEbaucheY({0, 0}, {30, 10}, 4, r), 4);
    ExpectPoint(r[0], 10, 0);
    // At y = 4 the height below the centre is 6, so x = 10 + sqrt(100 - 36) = 18.
    ExpectPoint(r[1], 18, 4);
    ExpectPoint(r[2], 10 + std::sqrt(96.0), 8);
    ExpectPoint(r[3], 20, 10);

    // The same profile mirrored about x = y, roughed along X.
    NCProfilCanal m(0, 10);
    // Swapping x and y reverses the turning sense, hence HORAIRE for the mirrored arc.
    m.AjouteArcCentre(10, 20, 10, 10, NCElementProfilCanal::HORAIRE);
    ASSERT_EQ(m.PointsEbaucheX({0, 0}, {10, 30}, 4, r), 4);
    ExpectPoint(r[1], 4, 18);
    ExpectPoint(r[3], 10, 20);
}

TEST(NCProfilCanal, RoughingALineStopsWhereItReachesTheTarget)
{
    NCProfilCanal p(0, 0);
    p.AjouteLigne(10, 0);
    p.AjouteLigne(10, 10);
    Points r;
    // The wall at x = 10 gives its two ends, not a point at each step of 2.
    ASSERT_EQ(p.PointsEbaucheY({-5, 0}, {20, 10}, 2, r), 2);
    ExpectPoint(r[0], 10, 0);
    ExpectPoint(r[1], 10, 10);
    // A profile that ends below the target: a line along the cutting line is not met, and
    // the last point is brought to the target height.
    NCProfilCanal q(0, 0);
    q.AjouteLigne(10, 0);
    q.AjouteLigne(10, 4);
    q.AjouteLigne(20, 4);
    ASSERT_EQ(q.PointsEbaucheY({-5, 0}, {30, 10}, 2, r), 3);
    ExpectPoint(r[1], 10, 4);
    // The x stays at 10, that of the wall, and not the 20 where the profile ends.
    ExpectPoint(r[2], 10, 10);
}

TEST(NCProfilCanal, RoughingWithoutHeightOrStepGivesNothing)
{
    NCProfilCanal p(0, 0);
    p.AjouteLigne(10, 0);
    p.AjouteLigne(10, 10);
    Points r;
    // Corners with the same y leave no height to rough, corners with the same x leave no width,
    // and a step of 0 could not advance; each case returns 0 points.
    EXPECT_EQ(p.PointsEbaucheY({-5, 5}, {20, 5}, 2, r), 0);
    EXPECT_EQ(p.PointsEbaucheX({3, -5}, {3, 20}, 2, r), 0);
    EXPECT_EQ(p.PointsEbaucheY({-5, 0}, {20, 10}, 0, r), 0);
}

} // namespace
