/*
 * Checks planes, infinite lines and circles against positions worked out by hand, using
 * GoogleTest. The intersection tests share a pattern: build both shapes, call the method, compare
 * the integer code, then read the output arguments, whose meaning depends on that code. Outputs
 * are often preset to 9 or to a known line so that a write, or the lack of one, shows. These
 * variables are reused from check to check, so statement order inside a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/NCCercle.h"
#include "core/geometry/NCLin.h"
#include "core/geometry/NCPln.h"

namespace {

// A tolerance of 0 demands exact equality, which callers use where no rounding is expected.
void ExpectVecteur(const NCVecteur3D& v, float x, float y, float z, float tol = 1e-5f)
{
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

const NCPln kPlanZ0(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1));

TEST(NCPln, SetNormalisesAndReportsNullNormal)
{
    NCPln p;
    // Set returns 0 when the normal could be normalised. D is minus the dot product of the unit
    // normal and the point, so it is -5, not the -10 that the raw normal of length 2 would give.
    EXPECT_EQ(p.Set(NCVecteur3D(0, 0, 5), NCVecteur3D(0, 0, 2)), 0);
    ExpectVecteur(p.GetNormale(), 0, 0, 1, 0);
    EXPECT_FLOAT_EQ(p.GetD(), -5.0f);
    // A null normal is reported with 1, yet the plane stays usable: the normal becomes (1, 0, 0)
    // and the given point is kept, so D = -1.
    EXPECT_EQ(p.Set(NCVecteur3D(1, 2, 3), NCVecteur3D(0, 0, 0)), 1);
    ExpectVecteur(p.GetNormale(), 1, 0, 0, 0);
    EXPECT_FLOAT_EQ(p.GetD(), -1.0f);
}

TEST(NCPln, SetFromThreePoints)
{
    NCPln p(NCVecteur3D(0, 0, 7), NCVecteur3D(0, 0, 1));
    // The first two points are only 0.0005 apart, so the call fails and the plane keeps its
    // earlier point (0, 0, 7).
    EXPECT_FALSE(p.Set(NCVecteur3D(0, 0, 0), NCVecteur3D(0.0005f, 0, 0), NCVecteur3D(0, 1, 0)));
    ExpectVecteur(p.GetPoint(), 0, 0, 7, 0);
    EXPECT_FALSE(p.Set(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(0.0002f, 0.0002f, 0)));
    // The normal follows (P2 - P1) x (P3 - P1): (1, 0, 0) x (1, 1, 0) = (0, 0, 1). Point order
    // thus decides which way it faces, as q shows with (0, 0, -1).
    EXPECT_TRUE(p.Set(NCVecteur3D(0, 0, 1), NCVecteur3D(1, 0, 1), NCVecteur3D(1, 1, 1)));
    ExpectVecteur(p.GetNormale(), 0, 0, 1);
    EXPECT_FLOAT_EQ(p.GetD(), -1.0f);
    const NCPln q(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 1, 0), NCVecteur3D(1, 0, 0));
    ExpectVecteur(q.GetNormale(), 0, 0, -1);
}

TEST(NCPln, ProjectionContainmentAndSamePlane)
{
    const NCPln p(NCVecteur3D(0, 0, 5), NCVecteur3D(0, 0, 1));
    ExpectVecteur(p.Projete(NCVecteur3D(3, 4, -2)), 3, 4, 5);
    // Only the distance along the normal counts, here about 0.00005; the 100 along X is
    // irrelevant.
    EXPECT_TRUE(p.ContientPoint(NCVecteur3D(100, 0, 5.00005f), 1e-4f));
    EXPECT_FALSE(p.ContientPoint(NCVecteur3D(100, 0, 5.001f), 1e-4f));
    EXPECT_TRUE(p.ContientPoint(NCVecteur3D(0.1f, 0, 5.1f), 0.2f));

    // The reference point and the length of the normal may differ, but an opposite normal makes it
    // a different plane.
    EXPECT_TRUE(p.IsMemePlan(NCPln(NCVecteur3D(8, -3, 5), NCVecteur3D(0, 0, 3))));
    EXPECT_FALSE(p.IsMemePlan(NCPln(NCVecteur3D(8, -3, 5), NCVecteur3D(0, 0, -1))));
    EXPECT_FALSE(p.IsMemePlan(NCPln(NCVecteur3D(0, 0, 6), NCVecteur3D(0, 0, 1))));

    const NCRepere3D r = p.GetRepere();
    ExpectVecteur(r.GetOrigine(), 0, 0, 5, 0);
    ExpectVecteur(r.GetAxeZ(), 0, 0, 1, 0);
}

TEST(NCPln, IntersectionWithLine)
{
    const NCPln p(NCVecteur3D(0, 0, 5), NCVecteur3D(0, 0, 2));
    NCVecteur3D point(9, 9, 9);
    EXPECT_EQ(p.Intersection(NCLin(NCVecteur3D(1, 1, 0), NCVecteur3D(0, 0, 1)), point), 1);
    ExpectVecteur(point, 1, 1, 5);
    // The line rises 5 to reach the plane and moves as far along X, so x = 1 + 5 = 6.
    EXPECT_EQ(p.Intersection(NCLin(NCVecteur3D(1, 1, 0), NCVecteur3D(1, 0, 1)), point), 1);
    ExpectVecteur(point, 6, 1, 5);

    // Code 2 means the line lies in the plane. The output is then the plane's own point (0, 0, 5),
    // even for the line through (4, 7, 5) below.
    EXPECT_EQ(p.Intersection(NCLin(NCVecteur3D(0, 0, 5), NCVecteur3D(1, 0, 0)), point), 2);
    ExpectVecteur(point, 0, 0, 5, 0);
    point.Set(9.0f, 9.0f, 9.0f);
    EXPECT_EQ(p.Intersection(NCLin(NCVecteur3D(4, 7, 5), NCVecteur3D(1, 1, 0)), point), 2);
    ExpectVecteur(point, 0, 0, 5, 0);

    // Code 0 means parallel and apart. The preset 9s must survive, so callers have to test the
    // code before using the point.
    point.Set(9.0f, 9.0f, 9.0f);
    EXPECT_EQ(p.Intersection(NCLin(NCVecteur3D(0, 0, 6), NCVecteur3D(1, 0, 0)), point), 0);
    ExpectVecteur(point, 9, 9, 9, 0);
}

TEST(NCPln, IntersectionWithPlane)
{
    const NCPln x0(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0));
    NCLin ligne;
    EXPECT_EQ(kPlanZ0.Intersection(x0, ligne), 1);
    EXPECT_NEAR(std::fabs(ligne.GetDirection().y), 1.0f, 1e-6f);
    EXPECT_NEAR(ligne.GetPoint().x, 0.0f, 1e-6f);
    EXPECT_NEAR(ligne.GetPoint().z, 0.0f, 1e-6f);

    // This plane is y + z = 2, so it cuts z = 0 along y = 2, parallel to X. The sign of the
    // direction is left open.
    const NCPln oblique(NCVecteur3D(0, 0, 2), NCVecteur3D(0, 1, 1));
    EXPECT_EQ(kPlanZ0.Intersection(oblique, ligne), 1);
    EXPECT_TRUE(kPlanZ0.ContientPoint(ligne.GetPoint(), 1e-4f));
    EXPECT_TRUE(oblique.ContientPoint(ligne.GetPoint(), 1e-4f));
    EXPECT_NEAR(std::fabs(ligne.GetDirection().x), 1.0f, 1e-6f);

    const NCLin avant(NCVecteur3D(7, 7, 7), NCVecteur3D(0, 0, 1));
    ligne = avant;
    EXPECT_EQ(kPlanZ0.Intersection(NCPln(NCVecteur3D(0, 0, 1), NCVecteur3D(0, 0, 1)), ligne), 0);
    ExpectVecteur(ligne.GetPoint(), 7, 7, 7, 0);

    // Opposite normals still count as coincident here, unlike in IsMemePlan. The line then starts
    // at the argument's point.
    EXPECT_EQ(kPlanZ0.Intersection(NCPln(NCVecteur3D(3, 4, 0), NCVecteur3D(0, 0, -1)), ligne), 2);
    ExpectVecteur(ligne.GetPoint(), 3, 4, 0, 0);
    ExpectVecteur(ligne.GetDirection(), 1, 0, 0);
}

TEST(NCPln, IntersectionWithCircle)
{
    const NCCercle cercle(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 3), 2.0f);
    NCVecteur3D p1, p2;
    // At distance 1 from the centre the half chord is sqrt(4 - 1) = sqrt(3). Which end comes first
    // is left open.
    EXPECT_EQ(NCPln(NCVecteur3D(1, 0, 0), NCVecteur3D(1, 0, 0)).Intersection(cercle, p1, p2), 1);
    EXPECT_NEAR(p1.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p2.x, 1.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(p1.y), std::sqrt(3.0f), 1e-5f);
    EXPECT_NEAR(p1.y, -p2.y, 1e-5f);
    EXPECT_NEAR(p1.z, 0.0f, 1e-5f);

    // A tangent plane also gives 1, with the contact point in both outputs.
    EXPECT_EQ(NCPln(NCVecteur3D(2, 0, 0), NCVecteur3D(1, 0, 0)).Intersection(cercle, p1, p2), 1);
    ExpectVecteur(p1, 2, 0, 0);
    ExpectVecteur(p2, 2, 0, 0);

    p1.Set(9.0f, 9.0f, 9.0f);
    EXPECT_EQ(NCPln(NCVecteur3D(3, 0, 0), NCVecteur3D(1, 0, 0)).Intersection(cercle, p1, p2), 0);
    EXPECT_EQ(NCPln(NCVecteur3D(0, 0, 1), NCVecteur3D(0, 0, 1)).Intersection(cercle, p1, p2), 0);
    ExpectVecteur(p1, 9, 9, 9, 0);

    // When the circle lies in the plane, the outputs are two ends of a diameter.
    EXPECT_EQ(kPlanZ0.Intersection(cercle, p1, p2), 2);
    ExpectVecteur(p1, 2, 0, 0);
    ExpectVecteur(p2, -2, 0, 0);
}

TEST(NCLin, ParameterProjectionDistance)
{
    const NCLin x(NCVecteur3D(0, 0, 0), NCVecteur3D(4, 0, 0));
    ExpectVecteur(x.GetDirection(), 1, 0, 0, 0);
    EXPECT_FLOAT_EQ(x.Distance(NCVecteur3D(0, 3, 0)), 3.0f);
    // The direction is stored as a unit vector, so the parameter is a true length: 5, not 5 / 4.
    EXPECT_FLOAT_EQ(x.GetParametre(NCVecteur3D(5, 3, 0)), 5.0f);
    NCVecteur3D pied;
    EXPECT_TRUE(x.Projete(NCVecteur3D(5, 3, 2), pied));
    ExpectVecteur(pied, 5, 0, 0, 0);
    const NCLin nul(NCVecteur3D(1, 1, 1), NCVecteur3D(0, 0, 0));
    ExpectVecteur(nul.GetDirection(), 1, 0, 0, 0);
}

TEST(NCLin, IntersecteGivesClosestPoints)
{
    const NCLin x(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0));
    NCVecteur3D p1, p2;
    // Code 3 marks lines that do not meet: p1 is the closest point on x, p2 the one on the
    // argument, here 1 apart.
    EXPECT_EQ(x.Intersecte(NCLin(NCVecteur3D(1, 0, 1), NCVecteur3D(0, 1, 0)), p1, p2), 3);
    ExpectVecteur(p1, 1, 0, 0);
    ExpectVecteur(p2, 1, 0, 1);

    EXPECT_EQ(x.Intersecte(NCLin(NCVecteur3D(2, -1, 0), NCVecteur3D(0, 1, 0)), p1, p2), 2);
    ExpectVecteur(p1, 2, 0, 0);
    ExpectVecteur(p2, 2, 0, 0);

    // Lines, not segments: they meet far beyond the given points.
    EXPECT_EQ(x.Intersecte(NCLin(NCVecteur3D(50, -30, 0), NCVecteur3D(0, 1, 0)), p1, p2), 2);
    ExpectVecteur(p1, 50, 0, 0, 1e-4f);

    EXPECT_EQ(x.Intersecte(NCLin(NCVecteur3D(0, 1, 0), NCVecteur3D(-1, 0, 0)), p1, p2), 0);
    // Code 4 marks the same line given twice. p1 is then the origin of x and p2 lies one unit
    // along its direction.
    EXPECT_EQ(x.Intersecte(NCLin(NCVecteur3D(5, 0, 0), NCVecteur3D(-2, 0, 0)), p1, p2), 4);
    ExpectVecteur(p1, 0, 0, 0, 0);
    ExpectVecteur(p2, 1, 0, 0, 0);
}

TEST(NCCercle, FrameAndPlane)
{
    const NCCercle c(NCVecteur3D(1, 2, 3), NCVecteur3D(0, 5, 0), 4.0f);
    ExpectVecteur(c.GetAxe(), 0, 1, 0, 0);
    EXPECT_FLOAT_EQ(c.GetRayon(), 4.0f);
    const NCRepere3D r = c.GetRepere();
    ExpectVecteur(r.GetOrigine(), 1, 2, 3, 0);
    ExpectVecteur(r.GetAxeZ(), 0, 1, 0, 0);
    EXPECT_TRUE(r.IsOrthonorme());
    const NCPln p = c.GetPlan();
    ExpectVecteur(p.GetPoint(), 1, 2, 3, 0);
    ExpectVecteur(p.GetNormale(), 0, 1, 0, 0);
    EXPECT_FLOAT_EQ(p.GetD(), -2.0f);
}

} // namespace
