// Section polygons: simplification, plane groups, self-crossing loops and inside tests.
#include "geometry/mesh/NCListeFilPoint.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Appends a loop of the points (closed by its first point again).
void Boucle(NCListeFilPoint& c, std::initializer_list<NCVecteur3D> points)
{
    int type = 3;
    for (const NCVecteur3D& p : points) {
        c.AjouteElement()->Set(p, type);
        type = 4;
    }
    c.AjouteElement()->Set(*points.begin(), 5);
}

std::vector<int> Types(NCListeFilPoint& c)
{
    std::vector<int> t;
    for (UINT i = 0; i < c.GetNombre(); ++i) t.push_back(c.Element(i)->GetType());
    return t;
}

TEST(NCListeFilPointPolygones, SimplificationKeepsTheCorners)
{
    NCListeFilPoint c;
    // A repeated corner and a point in the middle of a side.
    Boucle(c, {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    Boucle(c, {{20, 0, 0}, {21, 0, 0}, {20, 1, 0}});
    c.Simplifie();
    EXPECT_EQ(Types(c), (std::vector<int>{3, 4, 4, 4, 5, 3, 4, 4, 5}));
    const NCVecteur3D coins[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    for (UINT i = 0; i < 5; ++i) EXPECT_TRUE(c.Element(i)->GetPoint().EgalAvecTolerance(coins[i], 1e-6f)) << i;
}

TEST(NCListeFilPointPolygones, PlaneGroupsJoinOppositeNormalsOnly)
{
    NCListeFilPoint c;
    Boucle(c, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}); // normal +Z
    Boucle(c, {{0, 0, 5}, {1, 1, 5}, {1, 0, 5}}); // -Z: the same group
    Boucle(c, {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}}); // +X: a new group
    NCListeTabFixe<unsigned int> debuts(100);
    EXPECT_TRUE(c.GroupesPlans(debuts));
    ASSERT_EQ(debuts.GetNombre(), 3u);
    EXPECT_EQ(*debuts.Element(0), 0u);
    EXPECT_EQ(*debuts.Element(1), 8u);
    EXPECT_EQ(*debuts.Element(2), 12u);
    NCListeFilPoint seule;
    Boucle(seule, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    EXPECT_FALSE(seule.GroupesPlans(debuts));
}

TEST(NCListeFilPointPolygones, InsideTestsOfASquare)
{
    NCListeFilPoint c;
    Boucle(c, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    Boucle(c, {{2, 2, 0}, {4, 2, 0}, {4, 4, 0}, {2, 4, 0}});
    const NCVecteur3D z(0, 0, 1);
    const struct {
        NCVecteur3D p;
        bool bord, dedans;
    } cas[] = {
        {{5, 5, 0}, false, true},                                 // the centre: 360 degrees
        {{15, 5, 0}, false, false},                               // outside: near 0
        {{-3, -7, 0}, false, false},    {{10, 5, 0}, true, true}, // on an edge, the boundary counted
        {{10, 10, 0}, true, true},                                // on a vertex
        {{10.0005f, 5, 0}, true, true},                           // within the tolerance of the edge
    };
    for (const auto& k : cas) EXPECT_EQ(c.PointDansBoucle(0, 4, k.p, z, k.bord), k.dedans) << k.p.x << " " << k.p.y;
    // Without the boundary rule a point of an edge is decided by the angle sum: the edge
    // through it spans half a turn, counted positive, so the sum is a whole turn.
    EXPECT_TRUE(c.PointDansBoucle(0, 4, NCVecteur3D(10, 5, 0), z, false));
    // Seen against the opposite normal the sum is still a whole turn in magnitude.
    EXPECT_TRUE(c.PointDansBoucle(0, 4, NCVecteur3D(5, 5, 0), NCVecteur3D(0, 0, -1), false));
    EXPECT_TRUE(c.PointSurBord(0, 4, NCVecteur3D(3, 0, 0)));
    EXPECT_FALSE(c.PointSurBord(0, 4, NCVecteur3D(3, 0.01f, 0)));
    EXPECT_TRUE(c.BoucleDansBoucle(5, 9, 0, 4, z));
    EXPECT_FALSE(c.BoucleDansBoucle(0, 4, 5, 9, z));
}

TEST(NCListeFilPointPolygones, SelfCrossingLoopsAreSplitAtTheirCrossings)
{
    NCListeFilPoint c;
    Boucle(c, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}); // simple: kept as it is
    Boucle(c, {{20, 0, 0}, {22, 2, 0}, {22, 0, 0}, {20, 2, 0}}); // a figure eight crossing at (21, 1)
    EXPECT_TRUE(c.BoucleSimple(0, 4));
    EXPECT_FALSE(c.BoucleSimple(5, 9));
    EXPECT_FALSE(c.EstSimple());
    c.SepareCroisements();
    EXPECT_TRUE(c.EstSimple());
    NCListeTabFixe<unsigned int> debuts(100);
    c.DebutsBoucles(debuts);
    ASSERT_EQ(debuts.GetNombre(), 4u) << "the square and two halves of the eight";
    for (UINT b = 1; b < 3; ++b) {
        const UINT premier = *debuts.Element(b), dernier = *debuts.Element(b + 1) - 1;
        EXPECT_EQ(dernier - premier, 3u) << "a triangle";
        bool croisement = false;
        for (UINT i = premier; i <= dernier; ++i)
            croisement |= c.Element(i)->GetPoint().EgalAvecTolerance(NCVecteur3D(21, 1, 0), 1e-4f);
        EXPECT_TRUE(croisement) << "each half passes through the crossing";
    }
    // A zigzag loop crossing itself three times ends as four simple loops.
    NCListeFilPoint z;
    Boucle(z, {{0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {6, 2, 0}, {6, 0, 0}, {4, 2, 0}, {2, 0, 0}, {0, 2, 0}});
    EXPECT_FALSE(z.EstSimple());
    z.SepareCroisements();
    EXPECT_TRUE(z.EstSimple());
    debuts.Vide();
    z.DebutsBoucles(debuts);
    EXPECT_EQ(debuts.GetNombre(), 5u);
}

} // namespace
