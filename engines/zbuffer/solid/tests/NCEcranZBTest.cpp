// Comparison screens: the redraw of a screen's picture from its solids or its comparison
// results, the selection of its stock solids, and the comparison of a stock with a part by
// zones (excess and gouge solids) and by distances (a picture in the deviation bands).
#include <gtest/gtest.h>

#include "engines/zbuffer/solid/NCEcranZB.h"
#include "engines/zbuffer/solid/ZBGestionEcrans.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/settings/NCComparParam.h"

namespace {

// A 40 x 40 pixel screen at 2 pixels a millimetre, seen from above: a 18 x 18 mm stock block
// `haut` mm high against a part block 10 mm high over the same base.
class Comparaison : public testing::Test {
protected:
    void Prepare(float haut)
    {
        const NCRepere3D F(NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(0, 2, 0), NCVecteur3D(0, 0, 2));
        image.Dimensionne(40, 40);
        ecran = gestion.NouvelEcran(&image);
        ecran->Set(F, &image, 1);
        ZBSolid* stock = ecran->NouveauSolide();
        stock->Dimensionne(nullptr, 0, F, 40, 40, ZBSolid::TYPE_BRUT_COUPE, 0);
        stockObjet.ConstruireBoite(NCVecteur3D(1, 1, 0), NCVecteur3D(19, 19, haut));
        stock->AjouteObjet(&stockObjet, NCRepere3D(), 0);
        // Every face of the stock cut by a record, so none shows as raw stock.
        for (int i = 0; ZBTuileSolide* t = stock->GetTuileIndex(i); ++i)
            for (int e = 0; t->HasStockage() && e < t->m_nUtilises; ++e) t->m_entrees[size_t(e)].proprietaire = 7;
        gestion.GetPiece().ConstruireBoite(NCVecteur3D(1, 1, 0), NCVecteur3D(19, 19, 10));
        for (int i = 0; i < NCComparParam::NOMBRE_COULEURS; ++i)
            *parametres.GetTableCouleurs()->Element(UINT(i)) = NCCouleur(BYTE(20 * i), 0, BYTE(255 - 20 * i));
        parametres.SetDegrade(false);
    }
    void Compare(int mode, bool reutilise = false)
    {
        parametres.SetMode(mode);
        ecran->CalculeComparaison(gestion.GetPiece(), NCRepere3D(), true, reutilise, parametres);
        ecran->Finalise();
        ecran->MetAJourAffichage(parametres);
    }
    const uint8_t* Pixel(int x, int y) const { return &image.couleurs[3 * size_t(x + 40 * y)]; }
    float Profondeur(int x, int y) const { return image.profondeurs[size_t(x + 40 * y)]; }

    ZBGestionEcrans gestion;
    NCImageProfondeur image;
    NCEcranZB* ecran = nullptr;
    NCObjetCol stockObjet;
    NCComparParam parametres;
};

} // namespace

TEST_F(Comparaison, TheScreenRedrawsItsSolidsOverTheDirtyRectangleOrWhole)
{
    Prepare(9.65f);
    EXPECT_EQ(gestion.GetEcran(&image), ecran);
    NCImageProfondeur autre;
    EXPECT_EQ(gestion.GetEcran(&autre), nullptr);
    ecran->Finalise();
    ecran->MetAJourAffichage(parametres);
    EXPECT_NEAR(Profondeur(20, 20), 2 * 9.65f, 0.01f) << "the stock's top";
    EXPECT_NE(Pixel(20, 20)[0] + Pixel(20, 20)[1] + Pixel(20, 20)[2], 0);
    EXPECT_FLOAT_EQ(Profondeur(0, 0), NCEcranZB::FOND);

    // A dirty rectangle of the first tile alone: the rest is left as it was.
    for (float& p : image.profondeurs) p = 7.0f;
    ecran->m_rectangle[0] = 0, ecran->m_rectangle[1] = 0, ecran->m_rectangle[2] = 1, ecran->m_rectangle[3] = 1;
    ecran->MetAJourAffichage(parametres);
    EXPECT_NEAR(Profondeur(10, 10), 2 * 9.65f, 0.01f);
    EXPECT_FLOAT_EQ(Profondeur(39, 39), 7.0f) << "outside the rectangle";
    // x0 equal to x1 is empty: the whole picture is cleared and drawn.
    ecran->m_rectangle[2] = 0;
    ecran->MetAJourAffichage(parametres);
    EXPECT_FLOAT_EQ(Profondeur(39, 39), NCEcranZB::FOND);

    // With no solid, only the background.
    ecran->LibereSolides();
    ecran->MetAJourAffichage(parametres);
    EXPECT_FLOAT_EQ(Profondeur(20, 20), NCEcranZB::FOND);
}

TEST_F(Comparaison, SelectionActsOnThePickedStockOrEveryStock)
{
    Prepare(9.65f);
    ZBSolid* autre = ecran->NouveauSolide();
    autre->Dimensionne(nullptr, 0, ecran->GetSolides()[0]->GetRepere(), 40, 40, 0, 0);
    ecran->m_pSolideChoisi = autre; // not a stock: every stock solid is concerned
    auto cache = [](ZBSolid& s) {
        int n = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                for (const TYPE_RECZONE_2& e : s.GetEntrees(x, y)) n += e.drapeaux & 1;
        return n;
    };
    ZBSolid& stock = *ecran->GetSolides()[0];
    ecran->InverseSelection();
    const int tout = cache(stock);
    EXPECT_GT(tout, 0);
    ecran->Deselectionne();
    EXPECT_EQ(cache(stock), 0);
}

TEST_F(Comparaison, AClickPicksTheNearestSolidAndSelectionThenActsOnItAlone)
{
    Prepare(9.65f);
    // A second stock, a taller block over the left half.
    ZBSolid* haut = ecran->NouveauSolide();
    haut->Dimensionne(nullptr, 0, ecran->GetSolides()[0]->GetRepere(), 40, 40, ZBSolid::TYPE_BRUT_COUPE, 0);
    NCObjetCol tour;
    tour.ConstruireBoite(NCVecteur3D(1, 1, 0), NCVecteur3D(9, 19, 15));
    haut->AjouteObjet(&tour, NCRepere3D(), 0);
    ZBSolid* bas = ecran->GetSolides()[0].get();
    auto caches = [](const ZBSolid& s) {
        int n = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                for (const TYPE_RECZONE_2& e : s.GetEntrees(x, y)) n += e.drapeaux & 1;
        return n;
    };
    const struct {
        int x;
        ZBSolid* choisi;
    } cas[] = {{10, haut}, {30, bas}, {39, nullptr}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(ecran->Clique(c.x, 20), c.choisi != nullptr);
        EXPECT_EQ(ecran->m_pSolideChoisi, c.choisi);
        EXPECT_EQ(ecran->m_nIndexChoisi, c.choisi ? 0 : 255);
    }
    ASSERT_TRUE(ecran->Clique(10, 20));
    ecran->InverseSelection();
    EXPECT_GT(caches(*haut), 0);
    EXPECT_EQ(caches(*bas), 0) << "the other stock untouched";
    ecran->Clique(39, 20);
    ecran->Deselectionne();
    EXPECT_EQ(caches(*haut), 0) << "no pick: every stock";
}

TEST_F(Comparaison, ZonesGiveTheGougeInItsColourAndNoExcess)
{
    Prepare(9.65f);
    Compare(0);
    ASSERT_NE(ecran->GetSolidePlus(), nullptr);
    ASSERT_NE(ecran->GetSolideMoins(), nullptr);
    EXPECT_EQ(ecran->GetSolideReference(), ecran->GetSolides()[0].get());
    // The stock lies wholly inside the part: no excess; the 0.35 mm layer above it is gouged.
    EXPECT_EQ(ecran->GetSolidePlus()->GetEntree(20, 20), nullptr);
    const std::vector<TYPE_RECZONE_2> moins = ecran->GetSolideMoins()->GetEntrees(20, 20);
    ASSERT_EQ(moins.size(), 2u);
    EXPECT_NEAR(moins[0].profondeur, 20.0f, 0.01f);
    EXPECT_NEAR(moins[1].profondeur, 2 * 9.65f, 0.01f);
    EXPECT_NEAR(Profondeur(20, 20), 20.0f, 0.01f);
    EXPECT_NEAR(Pixel(20, 20)[2], 180 * 200 / 255, 1) << "colour 9";

    // Reused solids are coloured again; shown or hidden by the display switches.
    ZBSolid* garde = ecran->GetSolideMoins();
    *parametres.GetTableCouleurs()->Element(9) = NCCouleur(BYTE(255), 0, 0);
    Compare(0, true);
    EXPECT_EQ(ecran->GetSolideMoins(), garde);
    EXPECT_NEAR(Pixel(20, 20)[2], 200, 1);
    parametres.SetAffichageMoins(false);
    ecran->MetAJourAffichage(parametres);
    EXPECT_FLOAT_EQ(Profondeur(20, 20), NCEcranZB::FOND);
}

TEST_F(Comparaison, SurfacesWithinTheToleranceCancelInBothZones)
{
    Prepare(10.0f);
    Compare(3);
    for (const ZBSolid* s : {ecran->GetSolidePlus(), ecran->GetSolideMoins()}) {
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) ASSERT_EQ(s->GetEntree(x, y), nullptr) << x << "," << y;
    }
}

TEST_F(Comparaison, APartOfTouchingBlocksLeavesNoExcessAtTheirSharedFace)
{
    // The part in two blocks, one on the other along the view's depth, as the stock.
    Prepare(10.0f);
    gestion.GetPiece().ConstruireBoite(NCVecteur3D(1, 1, 0), NCVecteur3D(19, 19, 4));
    NCObjetCol dessus;
    dessus.ConstruireBoite(NCVecteur3D(1, 1, 4), NCVecteur3D(19, 19, 10));
    gestion.GetPiece().Ajouter(dessus);
    Compare(3);
    for (const ZBSolid* s : {ecran->GetSolidePlus(), ecran->GetSolideMoins()}) {
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) ASSERT_EQ(s->GetEntree(x, y), nullptr) << x << "," << y;
    }
}

TEST_F(Comparaison, DistancesAreShownInTheirBands)
{
    Prepare(9.65f);
    // -0.35 lies in band 8: red 160, blue 95 at intensity 200.
    for (int mode : {1, 2}) {
        Compare(mode);
        ASSERT_NE(ecran->GetImageSauvee(), nullptr);
        EXPECT_EQ(Pixel(20, 20)[2], uint8_t(160.0f / 255.0f * 200.0f)) << mode;
        EXPECT_EQ(Pixel(20, 20)[0], uint8_t(95.0f / 255.0f * 200.0f)) << mode;
    }
    // Colouring again only: another table, the same distances.
    *parametres.GetTableCouleurs()->Element(8) = NCCouleur(BYTE(255), 0, 0);
    ecran->CalculeComparaison(gestion.GetPiece(), NCRepere3D(), false, false, parametres);
    ecran->MetAJourAffichage(parametres);
    EXPECT_EQ(Pixel(20, 20)[2], 200);
    EXPECT_EQ(Pixel(20, 20)[0], 0);

    // An unknown mode leaves the cleared saved picture.
    Compare(7);
    EXPECT_EQ(Pixel(20, 20)[2], 0);
    EXPECT_FLOAT_EQ(Profondeur(20, 20), NCEcranZB::FOND_ECARTS);
}

TEST_F(Comparaison, AStopAfterTheFirstPassKeepsTheCoarseMap)
{
    Prepare(9.65f);
    int questions = 0;
    parametres.SetMode(2);
    // Asked before the pass, then before each of its five columns; then the stop.
    ecran->CalculeComparaison(gestion.GetPiece(), NCRepere3D(), true, false, parametres,
                              [&questions] { return ++questions > 6; });
    const std::vector<float>& e = ecran->GetSolideReference()->GetEcarts();
    EXPECT_NEAR(e[size_t(20 + 40 * 20)], -0.35f, 0.02f);
    EXPECT_EQ(questions, 7) << "no second pass";
    ecran->MetAJourAffichage(parametres);
    EXPECT_EQ(Pixel(20, 20)[2], uint8_t(160.0f / 255.0f * 200.0f)) << "the coarse pass is shown";
}

TEST(ZBGestionEcrans, ZoneComparisonRunsInModeThreeOnceAndKeepsTheMode)
{
    ZBGestionEcrans gestion;
    NCComparParam parametres;
    parametres.SetMode(1);
    int vu = -1;
    gestion.m_bOccupe = true;
    gestion.CompareZones(parametres, [&] { vu = parametres.GetMode(); });
    EXPECT_EQ(vu, -1) << "busy";
    gestion.m_bOccupe = false;
    gestion.CompareZones(parametres, [&] {
        gestion.m_bOccupe = true;
        vu = parametres.GetMode();
    });
    EXPECT_EQ(vu, 3);
    EXPECT_EQ(parametres.GetMode(), 1);
    EXPECT_FALSE(gestion.m_bOccupe);
    NCImageProfondeur image;
    gestion.NouvelEcran(&image);
    gestion.Vide();
    EXPECT_EQ(gestion.GetEcran(&image), nullptr);
}
