/*
 * Checks four-cornered and triangular faces in space: corners, normal, area, containment and
 * intersections with segments, lines and other faces. Most tests use a 2 by 1 rectangle or unit
 * squares parallel to the xy plane, so that expected values can be read off directly. Corner order
 * matters throughout, since it sets the sign of the normal and the order in which results come
 * back.
 */
#include "geometry/profiles/NCQuadrangle3D.h"
#include "geometry/profiles/NCTriangle3D.h"

#include <gtest/gtest.h>

namespace {
void ExpectV(const NCVecteur3D& v, float x, float y, float z, float tol = 1e-5f)
{
    EXPECT_NEAR(x, v.x, tol);
    EXPECT_NEAR(y, v.y, tol);
    EXPECT_NEAR(z, v.z, tol);
}
// Built from three points; the corner opposite the first, (2, 1, 0), is worked out by the
// constructor and becomes corner 2.
NCQuadrangle3D Rectangle21()
{
    return NCQuadrangle3D(NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(0, 1, 0));
}
// Corners run counter-clockwise seen from +z, starting at the lowest x and y.
NCQuadrangle3D Carre(float dx, float dy, float z, float cote = 1)
{
    return NCQuadrangle3D(NCVecteur3D(dx, dy, z), NCVecteur3D(dx + cote, dy, z), NCVecteur3D(dx + cote, dy + cote, z),
                          NCVecteur3D(dx, dy + cote, z));
}
} // namespace

TEST(NCQuadrangle3D, ParallelogramCornersNormalAndArea)
{
    const NCQuadrangle3D q = Rectangle21();
    ExpectV(q.GetSommet(2), 2, 1, 0);
    ExpectV(q.GetSommet(3), 0, 1, 0);
    ExpectV(q.GetNormale(), 0, 0, 1);
    EXPECT_FLOAT_EQ(2.0f, q.GetAire());
    NCQuadrangle3D r = q * 2.0f;
    // Scaling applies to the corner coordinates, so doubling them multiplies the area by four,
    // from 2 to 8.
    EXPECT_FLOAT_EQ(8.0f, r.GetAire());
    r *= 0.5f;
    ExpectV(r.GetSommet(2), 2, 1, 0);
}

TEST(NCQuadrangle3D, EdgeAndContainmentTests)
{
    const NCQuadrangle3D q = Rectangle21();
    EXPECT_TRUE(q.IsSurBord(NCVecteur3D(1, 0, 0), 0.001f));
    EXPECT_TRUE(q.IsSurBord(NCVecteur3D(2, 0.5f, 0), 0.001f));
    // A corner counts as being on the edge.
    EXPECT_TRUE(q.IsSurBord(NCVecteur3D(0, 0, 0), 0.001f));
    EXPECT_FALSE(q.IsSurBord(NCVecteur3D(1, 0.5f, 0), 0.001f));
    EXPECT_TRUE(q.Contient(NCVecteur3D(1, 0.5f, 0), 0.001f));
    EXPECT_FALSE(q.Contient(NCVecteur3D(3, 0.5f, 0), 0.001f));
    const NCQuadrangle3D horaire(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 1, 0), NCVecteur3D(2, 1, 0),
                                 NCVecteur3D(2, 0, 0));
    ExpectV(horaire.GetNormale(), 0, 0, -1);
    // Listing the corners clockwise turns the normal to -z, but containment must not depend on
    // that.
    EXPECT_TRUE(horaire.Contient(NCVecteur3D(1, 0.5f, 0), 0.001f));
}

TEST(NCQuadrangle3D, TriangleContainment)
{
    const NCTriangle3D t(NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(0, 2, 0));
    EXPECT_TRUE(t.Contient(NCVecteur3D(0.5f, 0.5f, 0), 0.001f));
    // (1, 1) is the middle of the slanted side from (2, 0) to (0, 2).
    EXPECT_TRUE(t.IsSurBord(NCVecteur3D(1, 1, 0), 0.001f));
    EXPECT_FALSE(t.Contient(NCVecteur3D(2, 2, 0), 0.001f));
    const NCTriangle3D h(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 2, 0), NCVecteur3D(2, 0, 0));
    EXPECT_TRUE(h.Contient(NCVecteur3D(0.5f, 0.5f, 0), 0.001f));
    NCTriangle3D c;
    c = t;
    ExpectV(c.GetNormale(), 0, 0, 1);
}

TEST(NCQuadrangle3D, IntersecteSegment2DOrderAndDuplicates)
{
    const NCQuadrangle3D q = Rectangle21();
    NCVecteur2D q1, q2;
    // The segment runs from x = -1 to 3 and meets x = 0 first, yet q1 is the crossing at x = 2.
    // The order of the results does not follow the segment's direction.
    EXPECT_EQ(2, q.IntersecteSegment2D(NCSegment2D(NCVecteur2D(-1, 0.5f), NCVecteur2D(3, 0.5f)), q1, q2));
    EXPECT_NEAR(2, q1.x, 1e-5);
    EXPECT_NEAR(0, q2.x, 1e-5);
    // The segment ends in the corner (0, 0), which belongs to two edges; the point is reported
    // once.
    EXPECT_EQ(1, q.IntersecteSegment2D(NCSegment2D(NCVecteur2D(-1, -1), NCVecteur2D(0, 0)), q1, q2));
    EXPECT_NEAR(0, q1.x, 1e-5);
    EXPECT_NEAR(0, q1.y, 1e-5);
}

TEST(NCQuadrangle3D, IntersecteDroite)
{
    const NCQuadrangle3D q = Rectangle21();
    NCVecteur3D p;
    // The line starts at z = 5 and points away from the face. It is still met at z = 0, so the
    // line extends both ways from its origin.
    EXPECT_TRUE(q.IntersecteDroite(NCLin(NCVecteur3D(1, 0.5f, 5), NCVecteur3D(0, 0, 1)), p));
    ExpectV(p, 1, 0.5f, 0);
    EXPECT_FALSE(q.IntersecteDroite(NCLin(NCVecteur3D(5, 0.5f, 5), NCVecteur3D(0, 0, 1)), p));
}

TEST(NCQuadrangle3D, IntersectionOfCoplanarSquares)
{
    const NCQuadrangle3D a = Carre(0, 0, 0);
    NCQuadrangle3D r;
    // The overlap covers 0.5 to 1 in x and y. Its corners come back clockwise, the opposite of the
    // order used by the inputs.
    ASSERT_TRUE(a.Intersection(Carre(0.5f, 0.5f, 0), r));
    ExpectV(r.GetSommet(0), 0.5f, 0.5f, 0, 1e-4f);
    ExpectV(r.GetSommet(1), 0.5f, 1, 0, 1e-4f);
    ExpectV(r.GetSommet(2), 1, 1, 0, 1e-4f);
    ExpectV(r.GetSommet(3), 1, 0.5f, 0, 1e-4f);
    // Same outline but one unit higher: parallel planes have no common face.
    EXPECT_FALSE(a.Intersection(Carre(0.5f, 0.5f, 1), r));
    // A square lying wholly inside the other is the intersection itself, with its own first corner
    // kept first.
    ASSERT_TRUE(a.Intersection(Carre(0.25f, 0.25f, 0, 0.5f), r));
    ExpectV(r.GetSommet(0), 0.25f, 0.25f, 0);
    ExpectV(r.GetSommet(2), 0.75f, 0.75f, 0);
}

TEST(NCQuadrangle3D, SetBoiteTakesTheDiagonalRectangle)
{
    NCBoite3D b;
    b.Ajoute(NCVecteur3D(0, 0, 0));
    b.Ajoute(NCVecteur3D(1, 2, 3));
    NCQuadrangle3D q;
    q.SetBoite(b);
    ExpectV(q.GetSommet(0), 0, 0, 0);
    ExpectV(q.GetSommet(1), 1, 0, 0);
    // Corners 0 and 1 take the lowest y and z, corners 2 and 3 the highest, so the face slants
    // through the box instead of being one of its sides.
    ExpectV(q.GetSommet(2), 1, 2, 3);
    ExpectV(q.GetSommet(3), 0, 2, 3);
}
