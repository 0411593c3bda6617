// The screens' other colourings: thin material left out by the thickness colouring, even
// where a section thins it; a deviation from the reference surface in the band the comparison
// gives it, above or under the reference, or in the entries of the band layout; and a section
// that is a surface cutting along its model's depth map.
#include "engines/zbuffer/tiles/ZBCouleursEcart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "engines/zbuffer/tests/NoyauZB.h"
#include "engines/zbuffer/tiles/ZBAffichageTuiles.h"
#include "engines/zbuffer/tiles/ZBCoupes.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "engines/zbuffer/tiles/ZBTuile.h"
#include "engines/zbuffer/tiles/ZBModeles.h"

namespace {

class CouleursEcart : public testing::Test {
protected:
    CouleursEcart()
    {
        k.ZBCouleurFond = 1;
        for (int i = 0; i < 256; ++i) k.ZBTableRampesOutils[i] = 100;
        k.ZBRampesMatiere[1].derniere = 150;
        k.ZBEchelleOmbre = 20.0f / 255.0f;
        for (int b = 0; b < 10; ++b) k.ZBEntreesBandes[b] = 10 + b;
    }
    // Display depth and colour of the cell over model point (x, y) of a grid of one cell a unit.
    static void Valeur(ZBGrilleTuiles* g, float x, float y, float& profondeur, int& couleur)
    {
        const float p[3] = {x, y, 0};
        float q[3];
        ZBVersGrille(&g->vue, p, q);
        ASSERT_EQ(ZBValeurCellule(g, int(std::floor(q[0] + 0.5f)), int(std::floor(q[1] + 0.5f)), &profondeur, &couleur),
                  1);
    }
    static ZBModele Modele(float z0, float z1)
    {
        ZBModele m;
        m.facettes = zbtest::Boite(-20, -20, z0, 40, 40, z1);
        return m;
    }
    int Fond() const { return ZBIndexCouleur(k, k.ZBCouleurFond); }

    zbtest::RunNoyau noyau;
    ZBEtatNoyau& k = noyau.k;
};

} // namespace

TEST_F(CouleursEcart, ThicknessColouringLeavesOutMaterialThinnerThanTheFirstLimit)
{
    ASSERT_FLOAT_EQ(k.ZBBandes[4], 0.1f);
    ZBGrilleTuiles* mince = zbtest::GrilleBoite(k, 0, 0, 2, 10, 10, 2.05f, 1.0f, 0);
    ZBGrilleTuiles* epais = zbtest::GrilleBoite(k, 0, 0, 2, 10, 10, 7, 1.0f, 1);
    float d;
    int c;
    ZBCalculeAffichage(k, mince, ZB_AFFICHAGE_EPAISSEUR);
    Valeur(mince, 5, 5, d, c);
    EXPECT_EQ(c, Fond());
    EXPECT_EQ(d, ZB_AFFICHAGE_VIDE);
    ZBCalculeAffichage(k, epais, ZB_AFFICHAGE_EPAISSEUR);
    Valeur(epais, 5, 5, d, c);
    EXPECT_NE(c, Fond());
    EXPECT_NEAR(d, 7.0f, 0.01f);

    // A section facing the view at z = 2.05 leaves the thick block as thin as the other.
    k.ZBSections[0] = ZBSection{1, 1, -1, {5, 5, 2.05f}, {0, 0, 1}};
    ZBPreparePlans(k, epais);
    ZBCalculeAffichage(k, epais, ZB_AFFICHAGE_EPAISSEUR);
    Valeur(epais, 5, 5, d, c);
    EXPECT_EQ(c, Fond()) << "thinned by the section";
}

TEST_F(CouleursEcart, DeviationsTakeTheComparisonsBandOnEitherSideOfTheReference)
{
    ZBGrilleTuiles* g = zbtest::GrilleBoite(k, 0, 0, 2, 10, 10, 7, 1.0f, 0);
    float d;
    int ombre, c;
    ZBCalculeAffichage(k, g, ZB_AFFICHAGE_OMBRE);
    Valeur(g, 5, 5, d, ombre);
    // Limits 0.5 down to -0.5 by 0.1: 0.25 over the reference is band 2, 0.35 under it band 8.
    const struct {
        float reference;
        int bande;
    } cas[] = {{6.75f, 2}, {7.35f, 8}, {6.0f, 0}, {8.0f, 9}, {6.95f, 4}};
    for (const auto& e : cas) {
        ZBCarteProfondeur carte;
        carte.Prepare(g->nx + 2, g->ny + 2, 1, 1);
        ZBRendModele(Modele(0, e.reference), &g->vue, carte);
        ZBCalculeAffichage(k, g, ZB_AFFICHAGE_COMPARAISON, &carte);
        Valeur(g, 5, 5, d, c);
        EXPECT_EQ(c, 10 + e.bande) << e.reference;
        EXPECT_NEAR(d, 7.0f, 0.01f) << "the stock's own surface";
    }
    // Without a reference the grid is shaded as usual.
    ZBCalculeAffichage(k, g, ZB_AFFICHAGE_COMPARAISON, nullptr);
    Valeur(g, 5, 5, d, c);
    EXPECT_EQ(c, ombre);
}

// The deviation colouring of the band layout: four named colours make base 9; the first and
// fifth limits 0.125 and 0.5; the reference at depth 30 everywhere. A cell's far end 0.5 from
// it takes the last shaded entry, one further away base - 1, one at the first limit base, one
// nearer the background; all show the reference's depth, a cell without material none. The
// screens' deviation display colours its grid so.
TEST_F(CouleursEcart, DeviationsTakeTheEntriesOfTheBandLayout)
{
    k.ZBCouleurFond = 0;
    k.ZBCouleursNommees.resize(4);
    k.ZBNbCouleursOmbrees = 236;
    k.ZBBandes[4] = 0.125f;
    k.ZBBandes[8] = 0.5f;
    ZBGrilleTuiles g;
    ZBInitGrille(k, &g);
    ASSERT_EQ(ZBAlloueTuiles(k, &g, nullptr, 18, 18, nullptr, 0, 0), 0);
    ZBCompteRendu cr;
    const float fins[4] = {29.5f, 29.0f, 29.875f, 29.95f};
    for (int i = 0; i < 4; ++i)
        for (float p : {40.0f, fins[i]}) {
            ZBEntree e{};
            e.profondeur = p;
            ZBInsereEntree(&g, 5 + i, 5, e, cr);
        }
    ZBCarteProfondeur carte;
    carte.Prepare(18, 18, 0, 1);
    for (float& p : carte.profondeurs) p = 30.0f;
    const struct {
        int x, entree;
        float profondeur;
    } cas[] = {
        {5, 235, 30.0f}, {6, 8, 30.0f}, {7, 9, 30.0f}, {8, Fond(), ZB_AFFICHAGE_VIDE}, {9, Fond(), ZB_AFFICHAGE_VIDE}};
    g.vue.echelle = 1.0f;
    for (const bool ecran : {false, true}) {
        SCOPED_TRACE(ecran ? "the deviation display" : "the tile's colouring");
        if (ecran)
            ZBCalculeAffichage(k, &g, ZB_AFFICHAGE_ECART, &carte);
        else
            ZBCouleursEcart(k, &g.tuiles[0], 1.0f, 1, &carte);
        for (const auto& c : cas) {
            float d = 0;
            int couleur = -1;
            ASSERT_EQ(ZBValeurCellule(&g, c.x, 5, &d, &couleur), 1);
            EXPECT_EQ(couleur, c.entree) << c.x;
            EXPECT_EQ(d, c.profondeur) << c.x;
        }
    }
    ZBReinitTuiles(k, &g);
}

TEST_F(CouleursEcart, TheNearestReferencePointIsFoundAcrossTheMap)
{
    // A reference step: depth 0 left of column 5, 3 from it on. From (2, 0) at depth 2.5 the
    // nearest reference point is the step's upper edge, 3 columns away and 0.5 up.
    ZBCarteProfondeur carte;
    carte.Prepare(12, 12, 1, 1);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) carte.profondeurs[size_t(y * 12 + x)] = x - 1 < 5 ? 0.0f : 3.0f;
    float reference;
    const float d2 = ZBDistanceReference(carte, 2, 0, 2.5f, &reference);
    EXPECT_NEAR(d2, 2.5f * 2.5f, 1e-4f) << "at first the point straight under it";
    EXPECT_FLOAT_EQ(reference, 0.0f);
    const float d3 = ZBDistanceReference(carte, 4, 0, 2.5f, &reference);
    EXPECT_NEAR(d3, 1.0f + 0.25f, 1e-4f) << "the step's edge one column over";
    EXPECT_FLOAT_EQ(reference, 3.0f);
}

TEST_F(CouleursEcart, ASurfaceSectionCutsAlongItsModel)
{
    // A model lying at z = 4 under x < 5 and at z = 6 from x = 5 on: a block up to z = 7 cut
    // along it shows its faces at 4 and at 6.
    ZBGrilleTuiles* g = zbtest::GrilleBoite(k, 0, 0, 2, 10, 10, 7, 1.0f, 0);
    ZBModele marche;
    marche.facettes.sommets = {-5,   -5, 4, 4.5f, -5, 4, 4.5f, 15, 4, -5,   15, 4,
                               4.5f, -5, 6, 15,   -5, 6, 15,   15, 6, 4.5f, 15, 6};
    marche.facettes.facettes = {{0, 1, 2, 3}, {4, 5, 6, 7}};
    k.ZBModeles = {marche};
    k.ZBSections[0] = ZBSection{1, 1, 0, {0, 0, 0}, {0, 0, 1}};
    ZBPreparePlans(k, g);
    ZBCalculeAffichage(k, g, ZB_AFFICHAGE_OMBRE);
    float d;
    int c;
    Valeur(g, 2, 5, d, c);
    EXPECT_NEAR(d, 4.0f, 0.01f);
    EXPECT_LE(c, ZBIndexCouleur(k, 150)) << "the section ramp";
    EXPECT_GT(c, ZBIndexCouleur(k, 130));
    Valeur(g, 8, 5, d, c);
    EXPECT_NEAR(d, 6.0f, 0.01f);
    // A model row that does not exist cuts nothing.
    k.ZBSections[0].surface = 3;
    ZBPreparePlans(k, g);
    ZBCalculeAffichage(k, g, ZB_AFFICHAGE_OMBRE);
    Valeur(g, 2, 5, d, c);
    EXPECT_NEAR(d, 7.0f, 0.01f);
}
