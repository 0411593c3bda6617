/*
 * Checks the overlap functions for triangles, boxes and planes on positions worked out by hand,
 * many at contact or just past it. Two tests walk tables whose rows carry the expected answer; the
 * others call the functions directly. Touching counts as overlap in the contact cases.
 */
#include "geometry/polyhedra/ChevauchementsTriangles.h"

#include <gtest/gtest.h>

namespace {

// Rows fill the fields by position, so their order matters. attendu is compared exactly: a hit
// must return 1, not just a non-zero value.
struct CasBoite {
    const char* nom;
    float p0[3], p1[3], p2[3];
    int attendu;
};

// Unit box centred on the origin (half-extents 1).
TEST(ChevauchementTriangleBoite, SeparatingAxesDecideOverlap)
{
    const float c[3] = {0, 0, 0};
    const float h[3] = {1, 1, 1};
    // The corner rows set the planes x + y + z = 3 and 3.01 against the corner (1, 1, 1), whose
    // sum is 3. In the edge axis row the x, y and z ranges overlap and the plane z = 0 cuts the
    // box; the gap shows along (1, 1, 0), where the box ends at 2 and the triangle starts at 2.2.
    const CasBoite cas[] = {
        {"inside", {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0.5f, 0}, 1},
        {"far away on x", {3, 0, 0}, {4, 0, 0}, {3, 1, 0}, 0},
        {"touches face x=1", {1, -0.5f, -0.5f}, {2, 0, 0}, {1, 0.5f, 0.5f}, 1},
        {"touches edge only", {1, 1, -2}, {1, 1, 2}, {3, 3, 0}, 1},
        {"plane touches corner only", {3, 0, 0}, {0, 3, 0}, {0, 0, 3}, 1},
        {"plane just past corner", {3.01f, 0, 0}, {0, 3.01f, 0}, {0, 0, 3.01f}, 0},
        {"separated by an edge axis only", {2.2f, 0, 0}, {0, 2.2f, 0}, {2.2f, 2.2f, 0}, 0},
        {"large triangle cutting the box", {-10, -10, 0.5f}, {10, -10, 0.5f}, {0, 10, 0.5f}, 1},
    };
    for (const CasBoite& k : cas) EXPECT_EQ(ChevauchementTriangleBoite(c, h, k.p0, k.p1, k.p2), k.attendu) << k.nom;
}

TEST(ChevauchementTriangleBoite, BoxCentreIsHonoured)
{
    const float c[3] = {10, 10, 10};
    const float h[3] = {1, 1, 1};
    const float a[3] = {9.5f, 9.5f, 10}, b[3] = {10.5f, 9.5f, 10}, d[3] = {10, 10.5f, 10};
    EXPECT_EQ(ChevauchementTriangleBoite(c, h, a, b, d), 1);
    const float c0[3] = {0, 0, 0};
    // Same triangle and half-extents, so a function that ignored the centre would answer both
    // calls alike.
    EXPECT_EQ(ChevauchementTriangleBoite(c0, h, a, b, d), 0);
}

TEST(ChevauchementPlanBoite, TouchingCountsAsMeeting)
{
    const float h[3] = {1, 1, 1};
    const float n[3] = {0, 0, 1};
    EXPECT_EQ(ChevauchementPlanBoite(n, -1.0f, h), 1);   // z = 1, the top face
    EXPECT_EQ(ChevauchementPlanBoite(n, -1.001f, h), 0); // just above
    EXPECT_EQ(ChevauchementPlanBoite(n, 0.0f, h), 1);
    EXPECT_EQ(ChevauchementPlanBoite(n, 1.5f, h), 0);
}

struct CasTriangles {
    const char* nom;
    double p[3][3];
    double q[3][3];
    int attendu;
};

TEST(IntersectionTriangles, IntervalOverlapDecides)
{
    // In the crossing row, q cuts z = 0 from (0.5, 0.5) to (1, 0.2), inside p because x + y stays
    // below 2.
    const CasTriangles cas[] = {
        {"crossing", {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{0.5, 0.5, -1}, {0.5, 0.5, 1}, {1, 0.2, 0}}, 1},
        {"apart, q all above", {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{0, 0, 1}, {2, 0, 1}, {0, 2, 2}}, 0},
        {"planes cross but triangles miss", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{5, 5, -1}, {5, 5, 1}, {6, 5, 0}}, 0},
        {"share only a vertex", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 0}, {-1, 0, 1}, {0, -1, 1}}, 1},
        {"coplanar overlapping", {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{0.5, 0.5, 0}, {3, 0.5, 0}, {0.5, 3, 0}}, 1},
        {"coplanar disjoint", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{2, 2, 0}, {3, 2, 0}, {2, 3, 0}}, 0},
        {"coplanar one inside the other", {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, {{1, 1, 0}, {2, 1, 0}, {1, 2, 0}}, 1},
        {"within 1e-6 of the plane is coplanar",
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
         {{0.1, 0.1, 5e-7}, {0.3, 0.1, 5e-7}, {0.1, 0.3, 5e-7}},
         1},
    };
    for (const CasTriangles& k : cas) {
        double i1[2] = {0, 0};
        double i2[2] = {0, 0};
        EXPECT_EQ(IntersectionTriangles(k.p[0], k.p[1], k.p[2], k.q[0], k.q[1], k.q[2], i1, i2), k.attendu) << k.nom;
    }
}

TEST(IntersectionTriangles, WritesSortedIntervalsWhenNotCoplanar)
{
    const double p0[3] = {0, 0, 0}, p1[3] = {2, 0, 0}, p2[3] = {0, 2, 0};
    const double q0[3] = {0.5, 0.5, -1}, q1[3] = {0.5, 0.5, 1}, q2[3] = {1, 0.2, 0};
    double i1[2] = {7, 7};
    double i2[2] = {7, 7};
    ASSERT_EQ(IntersectionTriangles(p0, p1, p2, q0, q1, q2, i1, i2), 1);
    EXPECT_LE(i1[0], i1[1]);
    EXPECT_LE(i2[0], i2[1]);
    // Two closed intervals overlap when each ends no earlier than the other starts.
    EXPECT_GE(i1[1], i2[0]);
    EXPECT_GE(i2[1], i1[0]);
}

TEST(IntersectionTrianglesCoplanaires, ProjectsOnTheDominantPlane)
{
    // Triangles in the plane x = 1: the (y, z) projection decides.
    const double n[3] = {1, 0, 0};
    // Dropping y or z instead of x would flatten these triangles to segments. In (y, z), q0 is
    // (0.2, 0.2), inside p since 0.2 + 0.2 < 1.
    const double p0[3] = {1, 0, 0}, p1[3] = {1, 1, 0}, p2[3] = {1, 0, 1};
    const double q0[3] = {1, 0.2, 0.2}, q1[3] = {1, 2, 0.2}, q2[3] = {1, 0.2, 2};
    EXPECT_EQ(IntersectionTrianglesCoplanaires(n, p0, p1, p2, q0, q1, q2), 1);
    const double r0[3] = {1, 5, 5}, r1[3] = {1, 6, 5}, r2[3] = {1, 5, 6};
    EXPECT_EQ(IntersectionTrianglesCoplanaires(n, p0, p1, p2, r0, r1, r2), 0);
}

} // namespace
