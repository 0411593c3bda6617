// Stock pieces of a depth grid: a block cut in two by a through slot makes two pieces, the
// picked one is removed or kept alone, and a whole block is one piece.
#include "engines/zbuffer/tiles/ZBChutes.h"

#include <gtest/gtest.h>

#include "engines/zbuffer/tests/NoyauZB.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "engines/zbuffer/tiles/ZBAffichageTuiles.h"

using namespace zbtest;

namespace {

// The piece label of the first entry of cell (x, y), -1 when empty.
int Etiquette(const ZBGrilleTuiles* g, int x, int y)
{
    int tete;
    const int t = ZBCelluleTete(g, y, x, &tete);
    return t < 0 || tete < 0 ? -1 : g->tuiles[t].entrees[tete].morceau;
}

class Chutes : public testing::Test {
protected:
    void SetUp() override
    {
        // A 30 x 12 x 10 mm block at 2 cells per mm, cut through by a 4 mm slot across at x 15.
        g = GrilleBoite(noyau.k, 0, 0, 0, 30, 12, 10, 2.0f);
        Fraise f(noyau.k, 2.0f, 0.0f, 30.0f, 0.05f);
        const float a[3] = {15, -5, -2}, b[3] = {15, 17, -2};
        Deplace(noyau.k, f, g, a, b, 9);
        volume = ZBVolumeGrille(g);
        // Cells well inside each half.
        Cellule(6, 6, gauche);
        Cellule(24, 6, droite);
    }
    void Cellule(float x, float y, int* cellule)
    {
        const float p[3] = {x, y, 10};
        float q[3];
        ZBVersGrille(&g->vue, p, q);
        cellule[0] = int(q[0]);
        cellule[1] = int(q[1]);
    }
    // Removes the piece of the left half, or keeps it alone.
    void Retire(bool garder)
    {
        ASSERT_EQ(ZBEtiqueteChutes(noyau.k, g, nullptr), 0);
        ZBMarqueChute(noyau.k, g, Etiquette(g, gauche[0], gauche[1]));
        if (garder) ZBInverseMarques(noyau.k, g);
        EXPECT_EQ(ZBSupprimeMarques(noyau.k, g), 0);
        EXPECT_EQ(Etiquette(g, gauche[0], gauche[1]) >= 0, garder);
        EXPECT_EQ(Etiquette(g, droite[0], droite[1]) >= 0, !garder);
        // Each half is 13 of the 26 mm left along x: half the material stays, whole and in
        // one piece.
        EXPECT_NEAR(ZBVolumeGrille(g), volume / 2.0, volume * 0.03);
        int nombre = 0;
        ASSERT_EQ(ZBEtiqueteChutes(noyau.k, g, &nombre), 0);
        EXPECT_EQ(nombre, 1);
    }

    RunNoyau noyau;
    ZBGrilleTuiles* g = nullptr;
    double volume = 0;
    int gauche[2], droite[2];
};

TEST_F(Chutes, ASlotThroughTheBlockMakesTwoPieces)
{
    int nombre = 0;
    ASSERT_EQ(ZBEtiqueteChutes(noyau.k, g, &nombre), 0);
    EXPECT_EQ(nombre, 2);
    const int a = Etiquette(g, gauche[0], gauche[1]), b = Etiquette(g, droite[0], droite[1]);
    EXPECT_GE(a, 0);
    EXPECT_GE(b, 0);
    EXPECT_NE(a, b);
    // Every cell of a half has its half's label.
    EXPECT_EQ(Etiquette(g, gauche[0] + 5, gauche[1] + 4), a);
    EXPECT_EQ(Etiquette(g, droite[0] - 5, droite[1] - 4), b);
}

TEST_F(Chutes, ThePickedPieceIsRemoved) { Retire(false); }

// The tiles that lost the piece show what is left: a cell of the removed piece in a tile the
// other piece shares shows the background at the empty depth, a cell of the other its surface
// as before.
TEST_F(Chutes, TheTilesThatLostThePieceShowWhatIsLeft)
{
    // A second block whose slot lies in the middle of the second column of tiles (cells 18 to
    // 35), with a cell of each piece in that tile.
    int origine[2];
    Cellule(0, 6, origine);
    const float milieu = float(27 - origine[0]) / 2.0f;
    ZBGrilleTuiles* h = GrilleBoite(noyau.k, 0, 0, 0, 30, 12, 10, 2.0f, 1);
    Fraise f(noyau.k, 2.0f, 0.0f, 30.0f, 0.05f);
    const float p[3] = {milieu, -5, -2}, q[3] = {milieu, 17, -2};
    Deplace(noyau.k, f, h, p, q, 9);
    const int a[2] = {19, gauche[1]}, b[2] = {34, gauche[1]};
    ASSERT_EQ(ZBCelluleTete(h, a[1], a[0], nullptr), ZBCelluleTete(h, b[1], b[0], nullptr));
    ZBCalculeAffichage(noyau.k, h, ZB_AFFICHAGE_OMBRE);
    float profondeur = 0, avant = 0;
    int couleur = -1, couleurAvant = -1;
    ASSERT_EQ(ZBValeurCellule(h, a[0], a[1], &profondeur, &couleur), 1);
    ASSERT_GT(profondeur, ZB_AFFICHAGE_VIDE);
    ASSERT_EQ(ZBValeurCellule(h, b[0], b[1], &avant, &couleurAvant), 1);
    ASSERT_GT(avant, ZB_AFFICHAGE_VIDE);

    ASSERT_EQ(ZBEtiqueteChutes(noyau.k, h, nullptr), 0);
    ASSERT_NE(Etiquette(h, a[0], a[1]), Etiquette(h, b[0], b[1]));
    ZBMarqueChute(noyau.k, h, Etiquette(h, a[0], a[1]));
    ZBSupprimeMarques(noyau.k, h);
    ASSERT_EQ(ZBValeurCellule(h, a[0], a[1], &profondeur, &couleur), 1);
    EXPECT_EQ(couleur, ZBIndexCouleur(noyau.k, noyau.k.ZBCouleurFond));
    EXPECT_EQ(profondeur, ZB_AFFICHAGE_VIDE);
    ASSERT_EQ(ZBValeurCellule(h, b[0], b[1], &profondeur, &couleur), 1);
    EXPECT_EQ(couleur, couleurAvant);
    EXPECT_EQ(profondeur, avant);
}

TEST_F(Chutes, ThePickedPieceIsKeptAlone) { Retire(true); }

TEST(ChutesBloc, AWholeBlockIsOnePieceAndAGridWithoutTilesFails)
{
    RunNoyau noyau;
    ZBGrilleTuiles* g = GrilleBoite(noyau.k, 0, 0, 0, 20, 20, 5, 2.0f);
    int nombre = 0;
    ASSERT_EQ(ZBEtiqueteChutes(noyau.k, g, &nombre), 0);
    EXPECT_EQ(nombre, 1);
    const double volume = ZBVolumeGrille(g);
    // Keeping the picked piece removes nothing.
    ZBMarqueChute(noyau.k, g, 0);
    ZBInverseMarques(noyau.k, g);
    ZBSupprimeMarques(noyau.k, g);
    EXPECT_DOUBLE_EQ(ZBVolumeGrille(g), volume);
    // Removing it empties the grid.
    ZBMarqueChute(noyau.k, g, 0);
    ZBSupprimeMarques(noyau.k, g);
    EXPECT_DOUBLE_EQ(ZBVolumeGrille(g), 0.0);
    ZBGrilleTuiles vide;
    ZBInitGrille(noyau.k, &vide);
    EXPECT_EQ(ZBEtiqueteChutes(noyau.k, &vide, &nombre), 1);
}

} // namespace
