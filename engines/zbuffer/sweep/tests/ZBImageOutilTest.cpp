// The tool over the screens: the primitives of a tool at rest, and the overlay drawn in a
// checkerboard where the tool is nearer than the stock, from its stored image while it keeps
// its axis, removed when it leaves the screen, in squares of the pixel size, and refused
// when its image would be too large.
#include "engines/zbuffer/sweep/ZBImageOutil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "engines/zbuffer/sweep/ZBPrimitivesOutil.h"
#include "engines/zbuffer/tests/NoyauZB.h"
#include "engines/zbuffer/tiles/ZBEcran.h"

namespace {

using zbtest::Fraise;
using zbtest::RunNoyau;

TEST(ZBPrimitivesOutil, ACutterIsPolygonsAroundItsAxisClosedByDiscs)
{
    RunNoyau noyau;
    const float axe[6] = {0, 0, 0, 0, 0, 1};
    // A flat cutter: its bottom and its top closed by discs, its side in 2N quadrilaterals.
    Fraise plate(noyau.k, 5.0f, 0.0f, 20.0f, 0.1f);
    plate.outil.N = 4;
    ZBPrimitivesOutil(&plate.outil, axe, 2.0f);
    int disques = 0, quadrilateres = 0;
    for (int p = 0; p < plate.outil.nbPrimitives; ++p) {
        const ZBPrimitive& q = plate.outil.primitives[p];
        disques += q.n == 8 ? 1 : 0;
        quadrilateres += q.n == 4 ? 1 : 0;
        for (int s = 0; s < q.n; ++s) {
            const float* v = q.sommets[s].p;
            EXPECT_LE(std::hypot(v[0], v[1]), 10.0f + 1e-3f) << "scaled by the view";
            EXPECT_GE(v[2], -1e-3f);
        }
    }
    EXPECT_EQ(disques, 2);
    EXPECT_EQ(quadrilateres % 8, 0);
    EXPECT_GE(quadrilateres, 8);

    // A ball end: no bottom disc; its first segment starts on the axis and gives triangles.
    Fraise boule(noyau.k, 5.0f, 5.0f, 20.0f, 0.5f, 1);
    boule.outil.N = 4;
    ZBPrimitivesOutil(&boule.outil, axe, 1.0f);
    int triangles = 0;
    disques = 0;
    for (int p = 0; p < boule.outil.nbPrimitives; ++p) {
        triangles += boule.outil.primitives[p].n == 3 ? 1 : 0;
        disques += boule.outil.primitives[p].n == 8 ? 1 : 0;
    }
    EXPECT_EQ(disques, 1) << "the top alone";
    EXPECT_EQ(triangles, 8);

    // A profile that ends on the axis (a flat bottom, a side, a cone up to a point): no
    // closing points were added, so its last segment is drawn and no top disc.
    ZBOutilBalaye pointe;
    ZBInitOutilBalaye(&pointe);
    const float c = float(std::sqrt(0.5));
    const ZBPointProfil profil[] = {{0, 0, 0, -1, 1}, {5, 0, 0, -1, 1}, {5, 0, 1, 0, 1},
                                    {5, 10, 1, 0, 1}, {5, 10, c, c, 1}, {0, 15, c, c, 1}};
    ASSERT_TRUE(ZBFixeProfil(&pointe, profil, 6));
    ASSERT_EQ(ZBPrepareOutilBalaye(noyau.k, 0, 0.1f, &pointe, 0), 1);
    pointe.N = 4;
    ZBPrimitivesOutil(&pointe, axe, 1.0f);
    int quads = 0;
    float haut = 0.0f;
    disques = triangles = 0;
    for (int p = 0; p < pointe.nbPrimitives; ++p) {
        const ZBPrimitive& q = pointe.primitives[p];
        disques += q.n == 8 ? 1 : 0;
        quads += q.n == 4 ? 1 : 0;
        triangles += q.n == 3 ? 1 : 0;
        for (int v = 0; v < q.n; ++v) haut = std::max(haut, q.sommets[v].p[2]);
    }
    EXPECT_EQ(pointe.nbPrimitives, 17);
    EXPECT_EQ(disques, 1) << "the bottom alone";
    EXPECT_EQ(quads, 8);
    EXPECT_EQ(triangles, 8);
    EXPECT_NEAR(haut, 15.0f, 1e-4f);
    ZBLibereOutilBalaye(&pointe);
}

class Superposition : public testing::Test {
protected:
    Superposition() { zbtest::EcranBloc(k); }

    void Ecran()
    {
        ZBLibereImage(&k.ZBImageEcran);
        ZBLibereImage(&k.ZBImageAffichee);
        ZBCalculeEcrans(k);
        ASSERT_TRUE(ZBDessineEcrans(k));
    }

    // The displayed pixels that differ from the screen picture.
    int Differents() const
    {
        int n = 0;
        for (int y = 0; y < k.ZBHauteurEcran; ++y)
            for (int x = 0; x < k.ZBLargeurEcran; ++x) n += Affiche(x, y) != Ecran(x, y) ? 1 : 0;
        return n;
    }
    int Affiche(int x, int y) const { return k.ZBImageAffichee->pixels[y * k.ZBImageAffichee->octetsLigne + x]; }
    int Ecran(int x, int y) const { return k.ZBImageEcran->pixels[y * k.ZBImageEcran->octetsLigne + x]; }
    // The pixel of a model point on the stock's plane.
    void Pixel(float x, float y, int& sx, int& sy) const
    {
        const ZBGrilleTuiles* g = &k.ZBGrilles[0];
        const float p[3] = {x, y, 0};
        float q[3];
        ZBVersGrille(&g->vue, p, q);
        ZBVersEcran(k, g->reglages.celluleReference[0], g->reglages.celluleReference[1], q[0], q[1], &sx, &sy);
    }

    RunNoyau noyau;
    ZBEtatNoyau& k = noyau.k;
};

TEST_F(Superposition, TheToolShowsInACheckerboardWhereItIsNearerThanTheStock)
{
    Ecran();
    Fraise f(k, 5.0f, 0.0f, 20.0f, 0.1f, 3);
    // Above the stock: drawn. Half of its cells, in a checkerboard.
    const float haut[6] = {20, 20, 5, 0, 0, 1};
    ZBImageOutilAffiche(k, &f.outil, haut, nullptr);
    // A disc of radius 5 cells covers about 78 of them; every other one is drawn.
    const int dessus = Differents();
    EXPECT_GT(dessus, 25);
    EXPECT_LT(dessus, 55);
    int sx, sy;
    Pixel(20, 20, sx, sy);
    EXPECT_NE(Affiche(sx, sy) != Ecran(sx, sy), Affiche(sx + 1, sy) != Ecran(sx + 1, sy)) << "a checkerboard";

    // Wholly under the stock's top (tip at -25, top at -5): hidden.
    const float dedans[6] = {20, 20, -25, 0, 0, 1};
    ZBImageOutilAffiche(k, &f.outil, dedans, nullptr);
    EXPECT_EQ(Differents(), 0);

    // The same axis elsewhere: the stored image is used, not rebuilt.
    ZBImageOutil& image = k.ZBImagesOutil[0];
    std::memset(image.couleurs, 77, size_t(image.largeur * image.hauteur));
    const float ailleurs[6] = {10, 25, 5, 0, 0, 1};
    ZBImageOutilAffiche(k, &f.outil, ailleurs, nullptr);
    Pixel(10, 25, sx, sy);
    EXPECT_TRUE(Affiche(sx, sy) == 77 || Affiche(sx + 1, sy) == 77);

    // Wholly off the screen: not drawn, and its last drawing removed.
    const float loin[6] = {2000, 2000, 5, 0, 0, 1};
    ZBImageOutilAffiche(k, &f.outil, loin, nullptr);
    EXPECT_EQ(Differents(), 0);
}

TEST_F(Superposition, EachCellCoversASquareOfThePixelSize)
{
    k.ZBParametresVues[0].taillePixel = 2;
    Ecran();
    Fraise f(k, 5.0f, 0.0f, 20.0f, 0.1f, 3);
    const float haut[6] = {20, 20, 5, 0, 0, 1};
    ZBImageOutilAffiche(k, &f.outil, haut, nullptr);
    int sx, sy;
    Pixel(20, 20, sx, sy);
    // Find a drawn pixel near the axis: its square of 2 x 2 is drawn whole.
    bool trouve = false;
    for (int dy = -4; dy <= 4 && !trouve; ++dy)
        for (int dx = -4; dx <= 4 && !trouve; ++dx) {
            const int x = sx + dx, y = sy + dy;
            if (Affiche(x, y) == Ecran(x, y) || ((x - sx) & 1) || ((y - sy) & 1)) continue;
            trouve = true;
            EXPECT_EQ(Affiche(x + 1, y), Affiche(x, y));
            EXPECT_EQ(Affiche(x, y + 1), Affiche(x, y));
            EXPECT_EQ(Affiche(x + 1, y + 1), Affiche(x, y));
        }
    EXPECT_TRUE(trouve);
}

TEST_F(Superposition, ATooLargeToolImageIsNotDrawn)
{
    Ecran();
    // 500 cells across: more than 250 000 cells.
    Fraise f(k, 250.0f, 0.0f, 20.0f, 1.0f, 3);
    const float haut[6] = {20, 20, 5, 0, 0, 1};
    ZBImageOutilAffiche(k, &f.outil, haut, nullptr);
    EXPECT_EQ(Differents(), 0);
    EXPECT_EQ(k.ZBImagesOutil[0].largeur, 0);
}

} // namespace
