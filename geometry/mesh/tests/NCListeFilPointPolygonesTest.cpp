// Section polygons: simplification, plane groups, self-crossing loops and inside tests.
#include "geometry/mesh/NCListeFilPoint.h"

#include <gtest/gtest.h>

#include <cmath>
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

// The loops of a contour as point lists, and whether one of them holds another.
std::vector<std::vector<NCVecteur3D>> Liste(NCListeFilPoint& c)
{
    NCListeTabFixe<unsigned int> debuts(100);
    c.DebutsBoucles(debuts);
    std::vector<std::vector<NCVecteur3D>> r;
    for (UINT b = 0; b + 1 < debuts.GetNombre(); ++b) {
        r.emplace_back();
        for (UINT i = *debuts.Element(b); i < *debuts.Element(b + 1); ++i) r.back().push_back(c.Element(i)->GetPoint());
    }
    return r;
}

// The area the loops enclose, summed with their signs made positive (the XY plane).
float Aire(const std::vector<NCVecteur3D>& p)
{
    float s = 0.0f;
    for (size_t i = 0; i + 1 < p.size(); ++i) s += p[i].x * p[i + 1].y - p[i + 1].x * p[i].y;
    return std::fabs(s) / 2.0f;
}

TEST(NCListeFilPointPolygones, HolesAndIslandsBecomeHoleFreePieces)
{
    const NCRepere3D plan; // X, Y in the plane, Z its normal
    const struct {
        const char* nom;
        std::vector<std::vector<NCVecteur3D>> boucles;
        float aire; // of the material
    } cas[] = {
        {"a square with a square hole",
         {{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {{3, 3, 0}, {6, 3, 0}, {6, 6, 0}, {3, 6, 0}}},
         100.0f - 9.0f},
        {"two holes side by side",
         {{{0, 0, 0}, {20, 0, 0}, {20, 10, 0}, {0, 10, 0}},
          {{2, 2, 0}, {6, 2, 0}, {6, 6, 0}, {2, 6, 0}},
          {{10, 4, 0}, {14, 4, 0}, {14, 8, 0}, {10, 8, 0}}},
         200.0f - 16.0f - 16.0f},
        {"an island in a hole",
         {{{0, 0, 0}, {30, 0, 0}, {30, 30, 0}, {0, 30, 0}},
          {{5, 5, 0}, {25, 5, 0}, {25, 25, 0}, {5, 25, 0}},
          {{10, 10, 0}, {20, 10, 0}, {20, 20, 0}, {10, 20, 0}}},
         900.0f - 400.0f + 100.0f},
        {"a hole in an L-shaped loop",
         {{{0, 0, 0}, {20, 0, 0}, {20, 8, 0}, {8, 8, 0}, {8, 20, 0}, {0, 20, 0}},
          {{2, 2, 0}, {5, 2, 0}, {5, 5, 0}, {2, 5, 0}}},
         20 * 8 + 8 * 12 - 9.0f},
    };
    for (const auto& k : cas) {
        NCListeFilPoint c;
        for (const auto& b : k.boucles) {
            int type = 3;
            for (const NCVecteur3D& p : b) {
                c.AjouteElement()->Set(p, type);
                type = 4;
            }
            c.AjouteElement()->Set(b.front(), 5);
        }
        c.ResoutTrous(plan);
        const auto pieces = Liste(c);
        ASSERT_GE(pieces.size(), 2u) << k.nom;
        float aire = 0.0f;
        for (size_t a = 0; a < pieces.size(); ++a) {
            aire += Aire(pieces[a]);
            EXPECT_EQ(c.Element(0)->GetType(), 3);
            // No piece holds another one.
            for (size_t b = 0; b < pieces.size(); ++b) {
                if (a == b) continue;
                NCListeFilPoint deux;
                for (const auto* p : {&pieces[a], &pieces[b]}) {
                    for (size_t i = 0; i < p->size(); ++i)
                        deux.AjouteElement()->Set((*p)[i], i == 0 ? 3 : (i + 1 == p->size() ? 5 : 4));
                }
                const UINT na = UINT(pieces[a].size());
                EXPECT_FALSE(deux.BoucleDansBoucle(na, deux.GetNombre() - 1, 0, na - 1, NCVecteur3D(0, 0, 1)))
                    << k.nom << ": piece " << b << " lies in piece " << a;
            }
        }
        // The pieces cover the material once.
        EXPECT_NEAR(aire, k.aire, 1e-2f) << k.nom;
        EXPECT_TRUE(c.EstSimple()) << k.nom;
    }
    // A single loop, or loops side by side, stay as they are.
    NCListeFilPoint seules;
    Boucle(seules, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    Boucle(seules, {{5, 0, 0}, {6, 0, 0}, {6, 1, 0}});
    seules.ResoutTrous(plan);
    EXPECT_EQ(seules.GetNombre(), 8u);
}

// Every turn of the loop goes the same way: a convex loop.
bool Convexe(const std::vector<NCVecteur3D>& p)
{
    const size_t n = p.size() - 1; // the closing point left out
    int signe = 0;
    for (size_t i = 0; i < n; ++i) {
        const NCVecteur3D a = p[(i + 1) % n] - p[i], b = p[(i + 2) % n] - p[(i + 1) % n];
        const float z = a.x * b.y - a.y * b.x;
        if (std::fabs(z) < 1e-4f) continue;
        const int s = z > 0 ? 1 : -1;
        if (signe && s != signe) return false;
        signe = s;
    }
    return true;
}

NCListeFilPoint Contour(const std::vector<std::vector<NCVecteur3D>>& boucles)
{
    NCListeFilPoint c;
    for (const auto& b : boucles) {
        int type = 3;
        for (const NCVecteur3D& p : b) {
            c.AjouteElement()->Set(p, type);
            type = 4;
        }
        c.AjouteElement()->Set(b.front(), 5);
    }
    return c;
}

TEST(NCListeFilPointPolygones, CuttingIntoPiecesAlongTheAxesLeavesConvexPieces)
{
    const NCRepere3D plan;
    const struct {
        const char* nom;
        std::vector<std::vector<NCVecteur3D>> boucles;
        size_t pieces; // 0: more than one, as many as the cut gives
        float aire;
    } cas[] = {
        {"an aligned square stays whole", {{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}}, 1, 100},
        {"a triangle is never cut", {{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}}, 1, 50},
        {"an L shape", {{{0, 0, 0}, {20, 0, 0}, {20, 8, 0}, {8, 8, 0}, {8, 20, 0}, {0, 20, 0}}}, 0, 20 * 8 + 8 * 12},
        {"a U shape",
         {{{0, 0, 0}, {30, 0, 0}, {30, 20, 0}, {20, 20, 0}, {20, 10, 0}, {10, 10, 0}, {10, 20, 0}, {0, 20, 0}}},
         0,
         600 - 100},
    };
    for (const auto& k : cas) {
        NCListeFilPoint c = Contour(k.boucles);
        c.Decoupe(plan);
        const auto pieces = Liste(c);
        if (k.pieces)
            EXPECT_EQ(pieces.size(), k.pieces) << k.nom;
        else
            EXPECT_GT(pieces.size(), 1u) << k.nom;
        float aire = 0.0f;
        for (const auto& p : pieces) {
            aire += Aire(p);
            EXPECT_TRUE(Convexe(p)) << k.nom;
        }
        EXPECT_NEAR(aire, k.aire, 1e-2f) << k.nom;
    }
}

TEST(NCListeFilPointPolygones, NormalisedSectionsAreConvexHoleFreeAndKeepTheirArea)
{
    // A square with a hole, a bow tie crossing itself, and a repeated point, in one plane.
    NCListeFilPoint c = Contour({{{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
                                 {{3, 3, 0}, {6, 3, 0}, {6, 6, 0}, {3, 6, 0}},
                                 {{20, 0, 0}, {24, 4, 0}, {24, 0, 0}, {20, 4, 0}}});
    c.AlloueOpacites(4);
    c.Normalise();
    EXPECT_EQ(c.GetOpacites(), nullptr);
    const auto pieces = Liste(c);
    float aire = 0.0f;
    for (const auto& p : pieces) {
        aire += Aire(p);
        EXPECT_TRUE(Convexe(p));
    }
    EXPECT_NEAR(aire, 100.0f - 9.0f + 8.0f, 1e-2f);
    EXPECT_TRUE(c.EstSimple());
    NCListeFilPoint vide;
    vide.Normalise();
    EXPECT_EQ(vide.GetNombre(), 0u);
}

TEST(NCListeFilPointPolygones, NormalisationMakesNoSliverAndLeavesAnAlignedSquareAsItIs)
{
    // Holes whose sides lie on the cut lines: every piece encloses material.
    const struct {
        const char* nom;
        std::vector<std::vector<NCVecteur3D>> boucles;
        float aire;
    } cas[] = {
        {"a square with a centred hole",
         {{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {{3, 3, 0}, {7, 3, 0}, {7, 7, 0}, {3, 7, 0}}},
         100.0f - 16.0f},
        {"a U shape",
         {{{0, 0, 0}, {30, 0, 0}, {30, 20, 0}, {20, 20, 0}, {20, 10, 0}, {10, 10, 0}, {10, 20, 0}, {0, 20, 0}}},
         600 - 100},
    };
    for (const auto& k : cas) {
        NCListeFilPoint c = Contour(k.boucles);
        c.Normalise();
        float aire = 0.0f;
        for (const auto& p : Liste(c)) {
            EXPECT_GT(Aire(p), 0.01f) << k.nom;
            EXPECT_TRUE(Convexe(p)) << k.nom;
            aire += Aire(p);
        }
        EXPECT_NEAR(aire, k.aire, 1e-2f) << k.nom;
    }

    // A square with a point in the middle of a side and a repeated corner: its four corners,
    // from its first one.
    NCListeFilPoint carre = Contour({{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}});
    carre.Normalise();
    EXPECT_EQ(Types(carre), (std::vector<int>{3, 4, 4, 4, 5}));
    const NCVecteur3D coins[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}};
    for (UINT i = 0; i < 5 && i < carre.GetNombre(); ++i)
        EXPECT_TRUE(carre.Element(i)->GetPoint().EgalAvecTolerance(coins[i], 1e-6f)) << i;
}

} // namespace
