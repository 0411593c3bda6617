// The facets of a Z-buffer picture: blocks of four pixels closed by caps and walls, the
// picture's near-coincident segments merged first, colours from the palette or grey.
#include "ui/batch/NCExportZBuffer.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/colours/NCCouleur.h"
#include "engines/zbuffer/tests/NoyauZB.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "geometry/mesh/NCCollisionFixe.h"

namespace {

// A grid of nx x ny pixels, one model unit a pixel, whose chains the test writes as it likes.
struct GrilleEssai {
    // Owns the kernel whose k is handed to the grid calls.
    zbtest::RunNoyau noyau;
    ZBGrilleTuiles g{};

    // EXPECT stands here because a fatal ASSERT returns from its function, which a constructor
    // does not allow.
    GrilleEssai(int nx, int ny)
    {
        ZBRepereVue vue{};
        vue.echelle = 1.0f;
        // Indices 0, 4 and 8 are the diagonal of a 3 x 3 matrix, so rotation and inverse are both
        // the identity.
        for (int i = 0; i < 3; ++i) vue.R[4 * i] = vue.Rinv[4 * i] = 1.0f;
        ZBInitGrille(noyau.k, &g);
        EXPECT_EQ(ZBAlloueTuiles(noyau.k, &g, nullptr, nx, ny, &vue, 0, 0), 0);
    }
    ~GrilleEssai() { ZBLibereGrille(&g); }
    // The pixel's chain, in the order given, every segment of one colour index.
    void Chaine(int x, int y, const std::vector<float>& profondeurs, int couleur = 20)
    {
        // Cells belong to tiles, so the pixel's tile comes first and x and y are then made
        // relative to its origin.
        ZBTuile* t = ZBTuileCellule(&g, x, y);
        ZBCompteRendu compteRendu;
        int16_t precedent = -1, tete = -1;
        for (const float p : profondeurs) {
            const int i = ZBAlloueEntree(t, compteRendu);
            ASSERT_GE(i, 0);
            ZBEntree& e = t->entrees[i];
            // The entry is cleared before it is filled, so that no field keeps an earlier value.
            e = ZBEntree{};
            e.profondeur = p;
            e.couleur = uint8_t(couleur);
            e.suivant = -1;
            // The first segment becomes the head and each later one is hung on the one before it:
            // {10, 0} gives head 10, then 0, then -1 as the end. An empty list writes -1 as the
            // head.
            if (precedent < 0)
                tete = int16_t(i);
            else
                t->entrees[precedent].suivant = int16_t(i);
            precedent = int16_t(i);
        }
        t->tetes[size_t(t->w) * size_t(y - t->y0) + size_t(x - t->x0)] = tete;
    }
    void Bloc(const std::vector<float>& profondeurs, int couleur = 20)
    {
        // The corners go round the block: c = 0 to 3 gives (0,0), (1,0), (1,1), (0,1).
        for (int c = 0; c < 4; ++c) Chaine(c == 1 || c == 2, c >= 2, profondeurs, couleur);
    }
    std::vector<float> Lit(int x, int y)
    {
        ZBTuile* t = ZBTuileCellule(&g, x, y);
        std::vector<float> d;
        // Follows the links from the head until a negative index, so the depths come back in chain
        // order, not sorted.
        for (int16_t s = t->tetes[size_t(t->w) * size_t(y - t->y0) + size_t(x - t->x0)]; s >= 0;
             s = t->entrees[s].suivant)
            d.push_back(t->entrees[s].profondeur);
        return d;
    }
};

struct Triangle {
    float x[3], y[3], z[3];
};

std::vector<Triangle> Triangles(const NCCollisionFixe& piece)
{
    std::vector<Triangle> t;
    for (int f = 0; f < piece.m_nNbFaces; ++f) {
        Triangle r{};
        for (int k = 0; k < 3; ++k) {
            const NCVecteur3D& p = piece.m_pPoints[piece.m_pIndicesSommets[3 * f + k]];
            r.x[k] = p.x;
            r.y[k] = -p.y; // the grid's rows run downwards
            r.z[k] = p.z;
        }
        t.push_back(r);
    }
    return t;
}

} // namespace

TEST(NCExportZBuffer, ABlockIsClosedByCapsOrByAWallAsItsChainsRun)
{
    {
        // Material from 10 down to 0 under every pixel: a cap on each face.
        GrilleEssai e(2, 2);
        e.Bloc({10.0f, 0.0f});
        NCCollisionFixe piece;
        NCExportZBuffer().ConstruitPiece(e.g, piece, NCRepere3D());
        // Four corners with two depths each.
        EXPECT_EQ(piece.m_nNbPoints, 8);
        const std::vector<Triangle> t = Triangles(piece);
        ASSERT_EQ(t.size(), 4u);
        // Both caps are cut along the diagonal from (0,0) to (1,1). Triangles 0 and 1 lie at depth
        // 10, 2 and 3 at depth 0, and f % 2 picks the half; the order of the corners is checked as
        // well.
        const float coins[2][3][2] = {{{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 1}, {0, 1}}};
        for (size_t f = 0; f < 4; ++f) {
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(t[f].z[k], f < 2 ? 10.0f : 0.0f) << f;
                EXPECT_EQ(t[f].x[k], coins[f % 2][k][0]) << f;
                EXPECT_EQ(t[f].y[k], coins[f % 2][k][1]) << f;
            }
        }
        EXPECT_TRUE(piece.EstCoherente());
    }
    {
        // Chains that rise: the wall between corners 0 and 1, the other intervals dropped.
        GrilleEssai e(2, 2);
        // The same two depths in the opposite order: the head is now the lower one.
        e.Bloc({0.0f, 10.0f});
        NCCollisionFixe piece;
        NCExportZBuffer().ConstruitPiece(e.g, piece, NCRepere3D());
        const std::vector<Triangle> t = Triangles(piece);
        ASSERT_EQ(t.size(), 2u);
        for (const Triangle& r : t)
            for (int k = 0; k < 3; ++k) EXPECT_EQ(r.y[k], 0.0f) << "on the row of corners 0 and 1";
    }
}

TEST(NCExportZBuffer, SegmentsWithinAThousandthAfterTheHeadAreMerged)
{
    struct Cas {
        std::vector<float> avant, apres;
    };
    // In the first case 5.0004 and 5 differ by 0.0004 and both vanish, not just one of them. In
    // the second the gap of 0.002 is too wide. In the third the close pair includes the head,
    // which is left alone.
    for (const Cas& c : {Cas{{10.0f, 5.0004f, 5.0f, 0.0f}, {10.0f, 0.0f}},
                         Cas{{10.0f, 5.002f, 5.0f, 0.0f}, {10.0f, 5.002f, 5.0f, 0.0f}},
                         Cas{{5.0f, 5.0005f, 0.0f}, {5.0f, 5.0005f, 0.0f}}}) {
        GrilleEssai e(1, 1);
        e.Chaine(0, 0, c.avant);
        NCExportZBuffer::FusionneSegments(e.g);
        EXPECT_EQ(e.Lit(0, 0), c.apres) << c.avant[1];
    }
}

TEST(NCExportZBuffer, TrianglesTakeTheirSegmentsPaletteColourOrGrey)
{
    // 9 and 10 sit on either side of the limit: 9 reads palette entry 15 + 9 = 24, while 10 and
    // above get the grey 0x646464.
    for (const int couleur : {0, 3, 9, 10, 200}) {
        GrilleEssai e(2, 2);
        e.Bloc({10.0f, 0.0f}, couleur);
        NCCollisionFixe piece;
        NCExportZBuffer().ConstruitPiece(e.g, piece, NCRepere3D());
        // Fatal, because the loop below reads four facet colours.
        ASSERT_EQ(piece.m_nNbFaces, 4);
        const unsigned attendu =
            couleur <= 9 ? NCCouleur::CouleurPalette(15 + couleur).GetCouleurBase().GetPacked() : 0x646464u;
        for (int f = 0; f < 4; ++f) EXPECT_EQ(piece.m_pCouleursFacettes[f], attendu) << couleur;
    }
}

TEST(NCExportZBuffer, AGridOnePixelWideGivesVerticesAndNoTriangle)
{
    // Three pixels with two depths each make six points, but a block needs two columns, so no
    // facet can follow.
    GrilleEssai e(1, 3);
    for (int y = 0; y < 3; ++y) e.Chaine(0, y, {10.0f, 0.0f});
    NCCollisionFixe piece;
    NCExportZBuffer().ConstruitPiece(e.g, piece, NCRepere3D());
    EXPECT_EQ(piece.m_nNbPoints, 6);
    EXPECT_EQ(piece.m_nNbFaces, 0);
}
