// What the screens show: a block seen from above or below, cut by section planes facing the
// view or parallel to it, drawn into the screen picture at several pixel sizes and divisors,
// two blocks composited by depth, and the rectangle of what changed.
#include "engines/zbuffer/tiles/ZBAffichageTuiles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "engines/zbuffer/tests/NoyauZB.h"
#include "engines/zbuffer/tiles/ZBCoupes.h"
#include "engines/zbuffer/tiles/ZBEcran.h"

namespace {

class AffichageTuiles : public testing::Test {
protected:
    AffichageTuiles()
    {
        k.ZBCouleurFond = 1;
        k.ZBCouleurAlerte = 2;
        k.ZBCouleurCoupante = 3;
        k.ZBRampesMatiere[1].derniere = 150;
        for (int i = 0; i < 256; ++i) k.ZBTableRampesOutils[i] = 100;
        k.ZBEchelleOmbre = 20.0f / 255.0f;
        k.ZBLargeurEcran = 64;
        k.ZBHauteurEcran = 48;
    }

    // A block of 10 x 10 x (z0..z1) at (x, y), one cell a millimetre, as screen `numero`.
    ZBGrilleTuiles* Bloc(float x, float y, float z0, float z1, int numero = 0)
    {
        ZBGrilleTuiles* g = zbtest::GrilleBoite(k, x, y, z0, x + 10, y + 10, z1, 1.0f, numero);
        g->numero = numero;
        return g;
    }

    // The cell of a model point, and its depth in the grid.
    static void Cellule(const ZBGrilleTuiles* g, float x, float y, float z, int& i, int& j, float* depth = nullptr)
    {
        const float p[3] = {x, y, z};
        float q[3];
        ZBVersGrille(&g->vue, p, q);
        i = int(std::floor(q[0] + 0.5f));
        j = int(std::floor(q[1] + 0.5f));
        if (depth) *depth = q[2];
    }

    void Section(int n, int genre, float px, float py, float pz, float nx, float ny, float nz)
    {
        k.ZBSections[n] = ZBSection{genre, 1, -1, {px, py, pz}, {nx, ny, nz}};
    }

    int Pixel(int x, int y) const { return k.ZBImageEcran->pixels[y * k.ZBImageEcran->octetsLigne + x]; }
    int Fond() const { return ZBIndexCouleur(k, 1); }

    zbtest::RunNoyau noyau;
    ZBEtatNoyau& k = noyau.k;
};

} // namespace

TEST_F(AffichageTuiles, CellsShowTheirNearestSurfaceOrTheirLowestOneFromBelow)
{
    ZBGrilleTuiles* g = Bloc(0, 0, 2, 7);
    int i, j, vide, videY;
    float haut, bas;
    Cellule(g, 5, 5, 7, i, j, &haut);
    Cellule(g, 5, 5, 2, i, j, &bas);
    Cellule(g, -3, 5, 7, vide, videY);
    for (int sens : {1, -1}) {
        k.ZBParametresVues[0].sens = sens;
        ZBCalculeAffichage(k, g, 0);
        float d;
        int c;
        ASSERT_EQ(ZBValeurCellule(g, i, j, &d, &c), 1);
        EXPECT_FLOAT_EQ(d, sens > 0 ? haut : -bas) << sens;
        EXPECT_NE(c, Fond());
        if (ZBValeurCellule(g, vide, videY, &d, &c)) {
            EXPECT_EQ(d, ZB_AFFICHAGE_VIDE);
            EXPECT_EQ(c, Fond());
        }
    }
    EXPECT_EQ(ZBValeurCellule(g, -100, -100, nullptr, nullptr), 0) << "outside the grid";
}

TEST_F(AffichageTuiles, FacesCutUnderAlertShowTheAlertOrTheCuttingColour)
{
    ZBGrilleTuiles* g = Bloc(0, 0, 2, 7);
    int i, j;
    Cellule(g, 5, 5, 7, i, j);
    ZBTuile* t = ZBTuileCellule(g, i, j);
    ZBEntree& e = t->entrees[t->tetes[(j - t->y0) * t->w + (i - t->x0)]];
    const struct {
        uint32_t id;
        int couleur;
    } cas[] = {{7, -1}, {ZB_MARQUE_PORTE_OUTIL | 7, 2}, {ZB_MARQUE_ALERTE | 7, 3}};
    for (const auto& c : cas) {
        e.identifiant = c.id;
        ZBCalculeAffichage(k, g, 0);
        float d;
        int couleur;
        ZBValeurCellule(g, i, j, &d, &couleur);
        if (c.couleur < 0)
            EXPECT_EQ(couleur, ZBIndexCouleur(k, ZBIndexOmbre(k, 100, e.ombre)));
        else
            EXPECT_EQ(couleur, ZBIndexCouleur(k, c.couleur)) << std::hex << c.id;
    }
}

TEST_F(AffichageTuiles, SectionPlanesCutTheMaterialAndShowTheirFaces)
{
    ZBGrilleTuiles* g = Bloc(0, 0, 2, 7);
    int i, j, gi, gj;
    float milieu;
    Cellule(g, 2, 5, 4, i, j, &milieu);
    Cellule(g, 8, 5, 4, gi, gj);
    // A plane facing the view at z = 4 takes the top away: the cell shows the plane's face.
    Section(0, 1, 0, 0, 4, 0, 0, 1);
    ZBPreparePlans(k, g);
    ZBCalculeAffichage(k, g, 0);
    float d;
    int c;
    ZBValeurCellule(g, i, j, &d, &c);
    EXPECT_NEAR(d, milieu, 1e-4f);
    EXPECT_EQ(c, k.ZBJeuxCoupes[0].couleurs[0]);

    // A plane parallel to the view at x = 5 removes everything on its side at once.
    Section(0, 1, 5, 0, 0, 1, 0, 0);
    ZBPreparePlans(k, g);
    EXPECT_EQ(k.ZBJeuxCoupes[0].face[0], 0);
    ZBCalculeAffichage(k, g, 0);
    ZBValeurCellule(g, gi, gj, &d, &c);
    EXPECT_EQ(d, ZB_AFFICHAGE_VIDE);
    EXPECT_EQ(c, Fond());
    ZBValeurCellule(g, i, j, &d, &c);
    EXPECT_NE(d, ZB_AFFICHAGE_VIDE) << "the side the normal leaves stays";

    // A second-set plane through the top colours the faces it meets, and cuts nothing.
    k.ZBSections[0].actif = 0;
    Section(3, 2, 0, 0, 7, 0, 0, 1);
    ZBPreparePlans(k, g);
    ZBCalculeAffichage(k, g, 0);
    ZBValeurCellule(g, gi, gj, &d, &c);
    EXPECT_EQ(c, ZBIndexCouleur(k, k.ZBNbCouleursOmbrees + 3));

    // Prepared for another screen, the sections do not apply.
    ZBPlansEcran(k, 5);
    EXPECT_FALSE(ZBCoupesActives(k));
}

TEST_F(AffichageTuiles, TilesCoverPixelsByPixelSizeAndDivisor)
{
    const struct {
        int diviseur, taille, pixels;
    } cas[] = {{1, 1, 10}, {2, 1, 5}, {1, 3, 30}};
    for (const auto& c : cas) {
        ZBReinitTuiles(k, &k.ZBGrilles[0]);
        ZBLibereImage(&k.ZBImageEcran);
        k.ZBLargeurEcran = k.ZBHauteurEcran = 80;
        k.ZBParametresVues[0] = ZBParametreVue{0, 0, 0, c.diviseur, c.taille, 1};
        ZBGrilleTuiles* g = Bloc(0, 0, 2, 7);
        g->reglages.celluleReference[0] = g->reglages.celluleReference[1] = 0;
        ZBCalculeAffichage(k, g, 0);
        ASSERT_TRUE(ZBDessineEcrans(k));
        int couverts = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) couverts += Pixel(x, y) != Fond() ? 1 : 0;
        // The block's cells: 10 x 10 cells at one a millimetre, give or take the border cells.
        const int n = c.pixels;
        EXPECT_GE(couverts, n * n) << c.diviseur << " " << c.taille;
        EXPECT_LE(couverts, (n + c.taille + 1) * (n + c.taille + 1)) << c.diviseur << " " << c.taille;
        EXPECT_EQ(Pixel(0, 0), Fond());
    }
}

TEST_F(AffichageTuiles, TheNearerOfTwoScreensWinsAndOnlyChangedTilesInARangeCount)
{
    // The nearer block is the first screen, so that the order of the screens cannot decide.
    ZBGrilleTuiles* haut = Bloc(5, 0, 0, 6, 0);
    ZBGrilleTuiles* bas = Bloc(0, 0, 0, 3, 1);
    // Each grid's reference cell is the cell of the model origin, so both meet on the screen.
    for (ZBGrilleTuiles* g : {bas, haut})
        Cellule(g, 0, 0, 0, g->reglages.celluleReference[0], g->reglages.celluleReference[1]);
    ZBCalculeEcrans(k);
    ASSERT_TRUE(ZBDessineEcrans(k));

    ZBPlageModifiee plages[ZB_NB_ECRANS];
    for (int s = 0; s < ZB_NB_ECRANS; ++s) ZBPlageVide(&k.ZBGrilles[s], &plages[s]);
    int r[4];
    ZBRectangleVide(k, r);
    for (ZBGrilleTuiles* g : {bas, haut})
        for (int n = 0; n < g->tuilesX * g->tuilesY; ++n) g->tuiles[n].modifie = 1;
    ZBRectangleModifie(k, plages, r);
    EXPECT_GT(r[0], r[2]) << "empty ranges add nothing";

    // The screen picture wiped, then rebuilt from the changed tiles alone.
    std::fill(k.ZBProfondeurEcran, k.ZBProfondeurEcran + k.ZBLargeurEcran * k.ZBHauteurEcran, ZB_VIDE_MAX);
    plages[0] = ZBPlageModifiee{0, 0, haut->tuilesX, haut->tuilesY};
    plages[1] = ZBPlageModifiee{0, 0, bas->tuilesX, bas->tuilesY};
    ZBMajZoneModifiee(k, plages, r);
    ASSERT_LE(r[0], r[2]);
    const struct {
        float x;
        ZBGrilleTuiles* g;
        float z;
    } cas[] = {{2, bas, 3}, {7, haut, 6}, {12, haut, 6}};
    for (const auto& c : cas) {
        int i, j, sx, sy;
        float d;
        Cellule(c.g, c.x, 5, c.z, i, j, &d);
        ZBVersEcran(k, c.g->reglages.celluleReference[0], c.g->reglages.celluleReference[1], float(i), float(j), &sx,
                    &sy);
        EXPECT_FLOAT_EQ(k.ZBProfondeurEcran[sy * k.ZBLargeurEcran + sx], d) << c.x;
    }
    EXPECT_EQ(bas->tuiles[0].modifie, 0) << "the tiles taken are no longer marked";
}

TEST_F(AffichageTuiles, ASegmentIsDrawnWhereItIsStrictlyNearerThanTheScreen)
{
    k.ZBCouleursNommees = {ZBCouleurNommee{"red", 4}, ZBCouleurNommee{"green", 9}};
    ASSERT_TRUE(ZBDessineEcrans(k));
    const float a[3] = {10.7f, 5.2f, 1.0f}, b[3] = {14.2f, 5.9f, 1.0f};
    ZBSegmentProfondeur(k, a, b, 0);
    for (int x = 10; x <= 13; ++x) {
        EXPECT_EQ(Pixel(x, 5), ZBIndexCouleur(k, 4)) << x;
        EXPECT_EQ(k.ZBProfondeurEcran[5 * k.ZBLargeurEcran + x], 1.0f);
    }
    EXPECT_EQ(Pixel(14, 5), Fond()) << "the end column";
    // Again at the same depth: nothing; nearer: drawn again.
    ZBSegmentProfondeur(k, a, b, 1);
    EXPECT_EQ(Pixel(11, 5), ZBIndexCouleur(k, 4));
    const float a2[3] = {10.7f, 5.2f, 2.0f}, b2[3] = {14.2f, 5.9f, 2.0f};
    ZBSegmentProfondeur(k, a2, b2, 1);
    EXPECT_EQ(Pixel(11, 5), ZBIndexCouleur(k, 9));
    // Too short on both axes, or partly off the screen.
    const float c[3] = {20.2f, 20.0f, 5.0f}, d[3] = {20.9f, 20.0005f, 5.0f};
    ZBSegmentProfondeur(k, c, d, 0);
    EXPECT_EQ(Pixel(20, 20), Fond());
    const float e[3] = {-5.0f, 30.0f, 5.0f}, f[3] = {5.0f, 30.0f, 5.0f};
    ZBSegmentProfondeur(k, e, f, 0);
    EXPECT_EQ(Pixel(0, 30), ZBIndexCouleur(k, 4));
    EXPECT_EQ(Pixel(4, 30), ZBIndexCouleur(k, 4));
}
