/*
 * Checks triangle intersection, contact segments and line-facet crossings on positions small
 * enough to work out by hand. A positive result from IntersecteTriangles is taken as contact, and
 * SegmentContact is called only once that has been asserted. The last test measures where a line
 * enters and leaves a square facet.
 */
#include "scene/collision/IntersectionTriangles.h"

#include <gtest/gtest.h>

#include "geometry/mesh/NCFacetteCollision.h"

namespace {

struct Cas {
    const char* nom;
    NCVecteur3D t1[3];
    NCVecteur3D t2[3];
    bool rencontre;
};

// Touching counts at every level: a shared vertex, a shared edge, a vertex on a face.
TEST(IntersecteTriangles, TableOfPositions)
{
    const NCVecteur3D a(0, 0, 0), b(10, 0, 0), c(0, 10, 0);
    const Cas cas[] = {
        {"apart", {a, b, c}, {{0, 0, 5}, {10, 0, 5}, {0, 10, 5}}, false},
        {"crossing", {a, b, c}, {{2, 2, -5}, {2, 2, 5}, {8, -20, 0}}, true},
        {"shared vertex", {a, b, c}, {a, {-10, 0, 3}, {0, -10, 3}}, true},
        {"shared edge", {a, b, c}, {a, b, {0, -10, 7}}, true},
        {"vertex on the face", {a, b, c}, {{2, 2, 0}, {2, 2, 9}, {3, 5, 9}}, true},
        {"above the face", {a, b, c}, {{2, 2, 0.01f}, {2, 2, 9}, {3, 5, 9}}, false},
        {"beside the edge, same plane", {a, b, c}, {{6, 6, 0}, {12, 6, 0}, {6, 12, 0}}, false},
        {"coplanar overlap", {a, b, c}, {{1, 1, 0}, {20, 1, 0}, {1, 20, 0}}, true},
        {"coplanar inside", {a, b, c}, {{1, 1, 0}, {2, 1, 0}, {1, 2, 0}}, true},
        {"coplanar touching edges", {a, b, c}, {{5, 5, 0}, {10, 10, 0}, {5, 12, 0}}, true},
        {"line of planes misses", {a, b, c}, {{20, 20, -5}, {20, 20, 5}, {30, 20, 0}}, false},
    };
    for (const Cas& k : cas) {
        EXPECT_EQ(IntersecteTriangles(k.t1, k.t2) > 0, k.rencontre) << k.nom;
        // The answer must not depend on which triangle comes first; only the sign is compared, so
        // the positive value itself may differ.
        EXPECT_EQ(IntersecteTriangles(k.t2, k.t1) > 0, k.rencontre) << k.nom << " (swapped)";
    }
}

TEST(SegmentContact, EndsLieOnBothTriangles)
{
    const NCVecteur3D t1[3] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    const NCVecteur3D t2[3] = {{2, -5, -5}, {2, -5, 5}, {2, 20, 0}};
    ASSERT_GT(IntersecteTriangles(t1, t2), 0);
    NCVecteur3D p, q;
    SegmentContact(t1, t2, p, q);
    // The second triangle lies in x = 2 and cuts z = 0 from y = -5 to 20, while the first covers y
    // = 0 to 8 there, hence the bounds. Triangles are convex, so the midpoint must lie on both as
    // well.
    for (const NCVecteur3D& m : {p, q, (p + q) * 0.5f}) {
        EXPECT_NEAR(m.z, 0.0f, 1e-4f);
        EXPECT_NEAR(m.x, 2.0f, 1e-4f);
        EXPECT_GE(m.y, -1e-4f);
        EXPECT_LE(m.y, 8.0f + 1e-4f);
    }
    EXPECT_GT(p.Distance(q), 1.0f);
}

TEST(IntervalleFacetteDroite, CrossingsOfASquare)
{
    NCFacetteCollision carre;
    const NCVecteur3D coins[4] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    for (UINT i = 0; i < 4; ++i) carre.SetPoint(i, coins[i]);
    float intervalle[2];
    // False means the line does cross: from x = -10 it reaches the sides x = 0 and x = 4 at
    // distances 10 and 14. True means a miss, as at y = 9 below.
    EXPECT_FALSE(IntervalleFacetteDroite({-10, 1, 0}, {1, 0, 0}, {0, 1, 0}, carre, intervalle));
    EXPECT_NEAR(intervalle[0], 10.0f, 1e-5f);
    EXPECT_NEAR(intervalle[1], 14.0f, 1e-5f);
    EXPECT_TRUE(IntervalleFacetteDroite({-10, 9, 0}, {1, 0, 0}, {0, 1, 0}, carre, intervalle));
}

} // namespace
