// Filling depth grids from facets.
#include "engines/zbuffer/tiles/ZBFacettes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/tests/NoyauZB.h"

using namespace zbtest;

namespace {

// Counts the entries of one cell by walking its list to the -1 link. A cell outside the tiles, or
// in a tile whose arrays are not allocated yet, counts as empty. Heads are indexed from the tile's
// own corner, not the grid's.
int Nombre(ZBGrilleTuiles* g, int x, int y)
{
    ZBTuile* t = ZBTuileCellule(g, x, y);
    if (!t || !t->tetes) return 0;
    int n = 0;
    for (int e = t->tetes[(y - t->y0) * t->w + (x - t->x0)]; e >= 0; e = t->entrees[e].suivant) ++n;
    return n;
}

// An empty 36 x 36 grid with the identity view.
struct Grille {
    // Held by reference and used again by the destructor, so the kernel must be declared before
    // the grid in each test.
    ZBEtatNoyau& k;
    ZBGrilleTuiles g;
    explicit Grille(ZBEtatNoyau& noyau) : k(noyau)
    {
        ZBInitGrille(k, &g);
        // EXPECT rather than ASSERT, since ASSERT returns from the function and can't be used in a
        // constructor.
        EXPECT_EQ(ZBAlloueTuiles(k, &g, nullptr, 36, 36, nullptr, 0, 0), 0);
    }
    ~Grille() { ZBReinitTuiles(k, &g); }
    int Total()
    {
        int n = 0;
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 36; ++x) n += Nombre(&g, x, y);
        return n;
    }
};

TEST(ZBFacettes, TrianglesSeenEdgeOnOrOutsideTheGridAddNothing)
{
    RunNoyau noyau;
    Grille grille(noyau.k);
    ZBEntree modele{};
    // Seen from above, the triangle is 18 cells long and 0.0005 high, about 0.0045 of a cell in
    // area, although its depth runs from 0 to 9.
    const float a[3] = {2, 2, 0}, b[3] = {20, 2, 5}, c[3] = {20, 2.0005f, 9}; // edge-on
    const float* chant[3] = {a, b, c};
    ZBRemplitFacette(noyau.k, &grille.g, modele, 3, chant, 1);
    const float d[3] = {-9, -9, 0}, e[3] = {-1, -9, 0}, f[3] = {-1, -1, 0}; // left of and above the grid
    const float* dehors[3] = {d, e, f};
    ZBRemplitFacette(noyau.k, &grille.g, modele, 3, dehors, 1);
    const float g0[3] = {37, 2, 0}, g1[3] = {50, 2, 0}, g2[3] = {50, 9, 0}; // right of it
    const float* droite[3] = {g0, g1, g2};
    ZBRemplitFacette(noyau.k, &grille.g, modele, 3, droite, 1);
    // One total covers the three facets, so an entry left by any of them fails the test.
    EXPECT_EQ(grille.Total(), 0);
}

TEST(ZBFacettes, AQuadrilateralWithAShortFirstEdgeIsTheTriangleOfItsLastThreeVertices)
{
    RunNoyau noyau;
    Grille quad(noyau.k), triangle(noyau.k);
    ZBEntree modele{};
    // The first two vertices are 0.0004 of a cell apart, so a plane taken from that edge would be
    // badly determined.
    const float p0[3] = {2, 2, 1}, p1[3] = {2.0004f, 2, 1}, p2[3] = {30, 5, 2}, p3[3] = {6, 30, 3};
    const float* q[4] = {p0, p1, p2, p3};
    ZBRemplitFacette(noyau.k, &quad.g, modele, 4, q, 1);
    const float* t[3] = {p1, p2, p3};
    ZBRemplitFacette(noyau.k, &triangle.g, modele, 3, t, 1);
    // Without this floor, two empty grids would also pass the equality below.
    EXPECT_GT(quad.Total(), 100);
    EXPECT_EQ(quad.Total(), triangle.Total());
    // The depth follows the plane of the facet.
    ZBTuile* tuile = ZBTuileCellule(&quad.g, 10, 10);
    ASSERT_TRUE(tuile && tuile->tetes);
    const int i = tuile->tetes[(10 - tuile->y0) * tuile->w + (10 - tuile->x0)];
    ASSERT_GE(i, 0);
    float u[3], v[3], n[3];
    // The direction of the differences doesn't matter: a reversed normal changes sign in both
    // numerator and denominator below.
    Vect3Difference(p1, p2, u);
    Vect3Difference(p1, p3, v);
    Vect3Vectoriel(u, v, n);
    // Solves the facet's plane for the depth at x = 10, y = 10, about 1.767 here. The tolerance is
    // tight enough to fix the sampling point at the cell's whole coordinates: half a cell along x
    // alone would move the depth by about 0.014.
    const float z = p1[2] - (n[0] * (10 - p1[0]) + n[1] * (10 - p1[1])) / n[2];
    EXPECT_NEAR(tuile->entrees[i].profondeur, z, 1e-4f);
}

TEST(ZBFacettes, AClosedMeshGivesEveryRayAnEvenListWithTheTopFirst)
{
    RunNoyau noyau;
    // A tilted tetrahedron-like closed solid: a box turned about two axes.
    ZBFacettes boite = Boite(0.05f, 0.05f, 0.05f, 1.9f, 1.3f, 1.1f);
    float R[9], Ry[9];
    Mat33Rotation(1, 20.0f, R);
    Mat33Rotation(2, 35.0f, Ry);
    // The product is written over its own first operand, so this call depends on Mat33Produit
    // working in place.
    Mat33Produit(R, Ry, R);
    ZBGrilleTuiles* g = &noyau.k.ZBGrilles[1];
    ASSERT_EQ(ZBConstruitGrilleFacettes(noyau.k, g, nullptr, R, 25.0f, boite, 3, 1, 0), 0);
    int pleins = 0;
    for (int y = 0; y < g->ny; ++y)
        for (int x = 0; x < g->nx; ++x) {
            const int n = Nombre(g, x, y);
            // A ray that enters a closed solid also leaves it, so faces come in pairs. An odd
            // count means a facet was missed or counted twice along a shared edge, and the parity
            // subtraction would then take empty space for material.
            EXPECT_EQ(n % 2, 0) << x << "," << y;
            pleins += n > 0;
        }
    EXPECT_GT(pleins, 500);
    // The box's volume, measured on the rays of the grid.
    EXPECT_NEAR(ZBVolumeGrille(g), 1.85 * 1.25 * 1.05, 1.85 * 1.25 * 1.05 * 0.02);
    // The stock's box in the model grew with the placed vertices.
    EXPECT_NEAR(g->boiteMin[0], 0.05f, 1e-5f);
    EXPECT_NEAR(g->boiteMax[2], 1.1f, 1e-5f);
    // Every list starts at its highest depth, and tiles know their range.
    for (int i = 0; i < g->tuilesX * g->tuilesY; ++i) {
        ZBTuile& t = g->tuiles[i];
        // A tile that received no facet has no head array to walk.
        if (!t.tetes) continue;
        EXPECT_LE(t.profondeurMin, t.profondeurMax);
        for (int c = 0; c < t.w * t.h; ++c)
            for (int e = t.tetes[c]; e >= 0 && t.entrees[e].suivant >= 0; e = t.entrees[e].suivant)
                EXPECT_GE(t.entrees[e].profondeur, t.entrees[t.entrees[e].suivant].profondeur);
    }
}

TEST(ZBFacettes, GridIsSizedAroundTheStockSeenThroughTheView)
{
    RunNoyau noyau;
    const float identite[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    ZBGrilleTuiles* g = &noyau.k.ZBGrilles[2];
    ASSERT_EQ(ZBConstruitGrilleFacettes(noyau.k, g, nullptr, identite, 10.0f, Boite(10, 20, 0, 30, 25, 4), 1, 2, 7), 0);
    // The stock is 20 by 5 at 10 cells a unit, or 200 by 50 cells, and the grid has 4 more each
    // way. With the stock centred, as checked below, that leaves two empty cells on each side.
    EXPECT_EQ(g->nx, 204);
    EXPECT_EQ(g->ny, 54);
    EXPECT_EQ(g->genre, 7);
    // The centre of the stock maps to the centre of the grid.
    const float centre[3] = {20, 22.5f, 0};
    float q[3];
    ZBVersGrille(&g->vue, centre, q);
    EXPECT_NEAR(q[0], 102.0f, 1e-3f);
    EXPECT_NEAR(q[1], 27.0f, 1e-3f);
    // The expected volume is 400 in model units, not cells, and the rays must come within 4 of it.
    EXPECT_NEAR(ZBVolumeGrille(g), 20.0 * 5.0 * 4.0, 20.0 * 5.0 * 4.0 * 0.01);
    EXPECT_EQ(ZBConstruitGrilleFacettes(noyau.k, g, nullptr, identite, 10.0f, ZBFacettes{}, 1, 2, 7), 1);
}

} // namespace
