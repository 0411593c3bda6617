/*
 * Checks how a ray is matched against the contour of an NCObjetCol: the point reported, the
 * distance, the number of contacts and the plane normal. Each test starts from a fresh object and
 * sends its rays along -Z, so expected values can be read straight off the coordinates. The last
 * test goes through Projette instead, on a box whose edges are the targets.
 */
#include <gtest/gtest.h>

#include "scene/objects/NCObjetCol.h"

namespace {

// Code 3 opens a line and code 5 closes it, so successive calls give separate segments with no
// link from one b to the next a.
void Segment(NCObjetCol& objet, NCVecteur3D a, NCVecteur3D b)
{
    objet.GetContour()->AjouteElement()->Set(a, 3);
    objet.GetContour()->AjouteElement()->Set(b, 5);
}

TEST(NCObjetColContourTest, EmptyContourFindsNothingWithDefaults)
{
    NCObjetCol objet;
    // The outputs start away from their expected defaults to show which are written: contacts goes
    // from 3 to 0 and normale.x from 0 to 1, while point must keep its 1.
    NCVecteur3D point(1, 1, 1), vecteur, normale(0, 0, 0);
    int contacts = 3;
    float distance = 0;
    EXPECT_FALSE(objet.ProjetteContour(NCVecteur3D(0, 0, 10), NCVecteur3D(0, 0, -1), 0, point, vecteur, normale,
                                       contacts, distance, 0, nullptr, nullptr));
    EXPECT_EQ(distance, 1e8f);
    EXPECT_EQ(contacts, 0);
    EXPECT_EQ(normale.x, 1.0f);
    EXPECT_EQ(point.x, 1.0f);
}

TEST(NCObjetColContourTest, RayCrossingSegmentTouchesItAndSnapsToNearerEnd)
{
    NCObjetCol objet;
    Segment(objet, NCVecteur3D(0, 0, 0), NCVecteur3D(10, 0, 0));
    // The contour is given in the object's own frame and the results come back in the scene's: the
    // segment at y = 0 is hit at y = 5.
    objet.SetPosition(NCRepere3D(NCVecteur3D(0, 5, 0)));
    NCVecteur3D point, vecteur, normale, a, b;
    int contacts = 0;
    float distance = 0;
    ASSERT_TRUE(objet.ProjetteContour(NCVecteur3D(3, 5, 10), NCVecteur3D(0, 0, -1), 0, point, vecteur, normale,
                                      contacts, distance, 0, &a, &b));
    EXPECT_NEAR(distance, 0.0f, 1e-5f);
    EXPECT_EQ(contacts, 1);
    EXPECT_TRUE(point.EgalAvecTolerance(NCVecteur3D(3, 5, 0), 1e-4f));
    EXPECT_TRUE(b.EgalAvecTolerance(NCVecteur3D(10, 5, 0), 1e-6f));
    EXPECT_EQ(normale.x, 1.0f); // points on one line: no plane
    // With 1 in place of 0 the hit moves to an end of the segment: x = 3 is 3 from the first end
    // and 7 from the second, so x = 0 is expected.
    ASSERT_TRUE(objet.ProjetteContour(NCVecteur3D(3, 5, 10), NCVecteur3D(0, 0, -1), 0, point, vecteur, normale,
                                      contacts, distance, 1, &a, &b));
    EXPECT_TRUE(point.EgalAvecTolerance(NCVecteur3D(0, 5, 0), 1e-4f));
    EXPECT_EQ(objet.GetDernierPointContour(), 1);
}

TEST(NCObjetColContourTest, DepthFlagKeepsNearestSegmentAheadAndIgnoresBehind)
{
    NCObjetCol objet;
    Segment(objet, NCVecteur3D(-5, 0, 20), NCVecteur3D(5, 0, 20)); // behind the origin
    Segment(objet, NCVecteur3D(-5, 0, 2), NCVecteur3D(5, 0, 2));
    Segment(objet, NCVecteur3D(-5, 0, 6), NCVecteur3D(5, 0, 6));
    NCVecteur3D point, vecteur, normale;
    int contacts = 0;
    float distance = 0;
    // With the flag set, distance runs along the ray from z = 10: 4 for the segment at z = 6, 8
    // for the one at z = 2.
    ASSERT_TRUE(objet.ProjetteContour(NCVecteur3D(0, 0, 10), NCVecteur3D(0, 0, -1), 1, point, vecteur, normale,
                                      contacts, distance, 0, nullptr, nullptr));
    EXPECT_NEAR(point.z, 6.0f, 1e-4f);
    EXPECT_NEAR(distance, 4.0f, 1e-4f);
    // Without the flag the three are at distance 0 from the ray's line; the later one wins
    // ties, but the segment behind lies off the ray segment.
    ASSERT_TRUE(objet.ProjetteContour(NCVecteur3D(0, 0, 10), NCVecteur3D(0, 0, -1), 0, point, vecteur, normale,
                                      contacts, distance, 0, nullptr, nullptr));
    EXPECT_NEAR(point.z, 6.0f, 1e-4f);
    EXPECT_EQ(contacts, 2);
}

TEST(NCObjetColContourTest, IsolatedPointMeasuredToWholeLineAndPlaneNormalFound)
{
    NCObjetCol objet;
    objet.GetContour()->AjouteElement()->Set(NCVecteur3D(0, 0, 0), 3);
    objet.GetContour()->AjouteElement()->Set(NCVecteur3D(1, 0, 0), 4);
    objet.GetContour()->AjouteElement()->Set(NCVecteur3D(1, 1, 0), 5);
    // This point lies exactly on the ray's line, 510 below the origin, while both segments pass
    // 0.5 away from it, so it wins despite its depth.
    objet.GetContour()->AjouteElement()->Set(NCVecteur3D(0.5f, 0.5f, -500.0f), 6);
    NCVecteur3D point, vecteur, normale;
    int contacts = 0;
    float distance = 0;
    ASSERT_TRUE(objet.ProjetteContour(NCVecteur3D(0.5f, 0.5f, 10), NCVecteur3D(0, 0, -1), 0, point, vecteur, normale,
                                      contacts, distance, 0, nullptr, nullptr));
    EXPECT_NEAR(point.z, -500.0f, 1e-3f);
    // The joined points turn from +X to +Y, whose cross product is +Z; the isolated point is off
    // that plane.
    EXPECT_NEAR(normale.z, 1.0f, 1e-6f);
}

TEST(NCObjetColContourTest, MeasureProbeCombinesContourAndEdges)
{
    NCObjetCol boite;
    boite.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 10, 10));
    boite.SetTypeAff(0, 0);
    NCVecteur3D point, normale, a, b;
    NCObjet* objet = nullptr;
    float distance = 0;
    // The ray passes 0.5 from the edge at y = 0 and 3 from the one at x = 0, so the former is
    // reported.
    ASSERT_TRUE(
        boite.Projette(0, NCVecteur3D(3, 0.5f, 20), NCVecteur3D(0, 0, -1), point, normale, &objet, &a, &b, &distance));
    EXPECT_EQ(objet, &boite);
    EXPECT_NEAR(point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(distance, 0.5f, 1e-4f);
    // The nearest corner is about 28 away in plan, too far to count as a find.
    EXPECT_FALSE(
        boite.Projette(0, NCVecteur3D(30, 30, 20), NCVecteur3D(0, 0, -1), point, normale, &objet, &a, &b, &distance));
}

} // namespace
