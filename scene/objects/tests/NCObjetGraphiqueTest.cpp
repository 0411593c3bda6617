/*
 * Checks the display state of a graphic object: per-view properties, dispatch of drawing, list
 * sharing, positions and file exchange. The tests work through a property list indexed by view
 * number, which grows when a single view is read or written and stays as it is when all views are
 * addressed at once. ObjetTrace replaces the drawing operations with text, so a call to Dessiner
 * can be compared with an expected string. Drawing needs a scene whose mode and view number select
 * the entry to use.
 */
#include "scene/objects/NCObjetGraphique.h"

#include <gtest/gtest.h>

#include <string>

#include "scene/objects/tests/OutilsEssai.h"
#include "scene/gl/NCGL.h"

namespace {

// Records which drawing operations the dispatch calls.
class ObjetTrace : public NCObjetGraphique {
public:
    // Calls append in order, so an object drawn by two operations shows both: type 7 in mode 0
    // gives "t1t0".
    std::string trace;
    void DessineSurligne(NCGL*, int etat) override { trace += "S" + std::to_string(etat); }
    void DessineMode23(NCGL*) override { trace += "m23"; }
    void DessineMode24(NCGL*) override { trace += "m24"; }
    void DessineMode25(NCGL*) override { trace += "m25"; }
    void DessineType0(NCGL*) override { trace += "t0"; }
    void DessineType1(NCGL*) override { trace += "t1"; }
    void DessineType2(NCGL*) override { trace += "t2"; }
    void DessineMode1(NCGL*) override { trace += "m1"; }
    // The suffix x keeps this apart from DessineMode24, which would otherwise leave the same text.
    void DessineModes2a4(NCGL*) override { trace += "m24x"; }
    void DessineType9(NCGL*) override { trace += "t9"; }
};

TEST(NCObjetGraphiqueTest, NewObjectIsShownEverywhereAndReadsTypeTenForAllViews)
{
    NCObjetGraphique objet;
    EXPECT_TRUE(objet.IsAffiche(NCVueProprieteObjet::TOUTES_VUES));
    EXPECT_EQ(objet.GetTypeAff(NCVueProprieteObjet::TOUTES_VUES), 10);
    EXPECT_EQ(objet.GetProprietes()->GetNombre(), 0u);
    // Reading one view is enough to grow the list: view 5 needs entries 0 to 5, hence the count of
    // 6 below. The new entry has type 0, not the 10 answered for all views.
    EXPECT_EQ(objet.GetTypeAff(5), 0);
    EXPECT_EQ(objet.GetProprietes()->GetNombre(), 6u);
}

TEST(NCObjetGraphiqueTest, SetTypeAffForAllViewsCreatesNothingAndOneViewGrows)
{
    NCObjetGraphique objet;
    // With an empty list there is no entry to write, so the value 2 is not kept for views created
    // later.
    objet.SetTypeAff(NCVueProprieteObjet::TOUTES_VUES, 2);
    EXPECT_EQ(objet.GetProprietes()->GetNombre(), 0u);
    objet.SetTypeAff(3, 2);
    EXPECT_EQ(objet.GetProprietes()->GetNombre(), 4u);
    // This write reaches the existing entry of view 3 and moves its former type, 2, to the old
    // type.
    objet.SetTypeAff(NCVueProprieteObjet::TOUTES_VUES, 7);
    EXPECT_EQ(objet.GetTypeAff(3), 7);
    EXPECT_EQ(objet.GetOldTypeAff(3), 2);
    EXPECT_EQ(objet.GetTypeAff(NCVueProprieteObjet::TOUTES_VUES), 7);
    objet.Cache(1);
    EXPECT_FALSE(objet.IsAffiche(NCVueProprieteObjet::TOUTES_VUES));
    EXPECT_TRUE(objet.IsAffiche(0));
}

TEST(NCObjetGraphiqueTest, DispatchFollowsModeHighlightAndType)
{
    // Mode 1 comes before the highlight, as the row {1, 0, 2} gives "m1" and not "S0". In mode 0,
    // highlight 0 or 1 replaces the drawing by type, 2 lets the type decide and 5 draws nothing.
    // The mode can also filter a type: type 5 is drawn as type 2 in modes 8 and 14, but not in
    // mode 0.
    const struct {
        int mode;
        int surlignage;
        int type;
        const char* attendu;
    } cas[] = {
        {0, 2, 0, "t0"},   {14, 2, 0, ""},    {26, 2, 0, ""},    {0, 2, 1, "t1"},   {0, 2, 2, "t2"},   {26, 2, 2, "t2"},
        {14, 2, 2, ""},    {0, 2, 5, ""},     {8, 2, 5, "t2"},   {14, 2, 5, "t2"},  {0, 2, 7, "t1t0"}, {0, 2, 9, "t9"},
        {0, 2, 11, "t0"},  {0, 2, 3, ""},     {0, 0, 3, "S0"},   {0, 1, 2, "S1"},   {0, 5, 2, ""},     {1, 0, 2, "m1"},
        {3, 2, 2, "m24x"}, {23, 2, 2, "m23"}, {24, 2, 2, "m24"}, {25, 2, 2, "m25"}, {-1, 2, 2, "t2"},
    };
    for (const auto& c : cas) {
        ObjetTrace objet;
        NCGL scene;
        scene.SetModeAffichage(c.mode);
        scene.SetNumeroVue(2);
        // Setting the type first grows the list to three entries, so Element(2) on the next line
        // has an entry to change.
        objet.SetTypeAff(2, c.type);
        objet.GetProprietes()->Element(2)->surlignage = c.surlignage;
        objet.Dessiner(&scene);
        EXPECT_EQ(objet.trace, c.attendu) << "mode " << c.mode << " state " << c.surlignage << " type " << c.type;
        // The frame stack must be balanced for each row, including those that draw nothing.
        EXPECT_EQ(scene.GetPileReperes().GetNombre(), 0u);
    }
}

TEST(NCObjetGraphiqueTest, HiddenObjectDrawsNothingAndDrawingRestoresSceneFrame)
{
    ObjetTrace objet;
    NCGL scene;
    const NCRepere3D avant(NCVecteur3D(1, 1, 1));
    scene.SetRepereCourant(avant);
    // The position differs from the scene's frame, so a composed frame left behind would fail the
    // last comparison.
    objet.SetPosition(NCRepere3D(NCVecteur3D(5, 0, 0)));
    objet.Cache(0);
    objet.Dessiner(&scene);
    EXPECT_EQ(objet.trace, "");
    EXPECT_TRUE(scene.GetRepereCourant() == avant);
}

TEST(NCObjetGraphiqueTest, ConstantScreenSizeStoresPixelScale)
{
    ObjetTrace objet;
    NCGL scene;
    scene.SetEtendueVue(100.0f);
    scene.SetTaille(50, 80);
    objet.SetConserveEchelle(true);
    objet.SetRapEchelle(3.0f);
    objet.Dessiner(&scene);
    // The extent is divided by the first size, 50, and not by 80: 100 / 50 = 2 units per pixel,
    // times the ratio 3, gives 6. With 80 it would be 3.75.
    EXPECT_FLOAT_EQ(objet.GetEchelleCourante(), 6.0f);
}

TEST(NCObjetGraphiqueTest, SharingFollowsRootListAndReleaseReturnsToOwnList)
{
    NCObjetGraphique racine;
    NCObjetGraphique milieu;
    NCObjetGraphique feuille;
    racine.SetTypeAff(0, 2);
    milieu.PartageProprietes(&racine);
    // Sharing with an object that itself shares leads to the root's list, not to the own list of
    // milieu.
    feuille.PartageProprietes(&milieu);
    EXPECT_EQ(feuille.GetProprietes(), racine.GetProprietes());
    racine.SetTypeAff(0, 9);
    EXPECT_EQ(feuille.GetTypeAff(0), 9);
    // The own list got a copy at the time of sharing.
    EXPECT_EQ(feuille.GetProprietesPropres()->Element(0)->type_aff, 2);
    feuille.LibereProprietes();
    // The own copy still holds the 2 from before the root changed to 9, so releasing brings back
    // the type of the time of sharing.
    EXPECT_EQ(feuille.GetTypeAff(0), 2);
    milieu.LibereProprietes();
}

TEST(NCObjetGraphiqueTest, HighlightRecursiveGoesToOwnListAndRemoveViewShifts)
{
    NCObjetGraphique racine;
    NCObjetGraphique suiveur;
    racine.SetTypeAff(1, 2);
    suiveur.PartageProprietes(&racine);
    suiveur.SetSurligneSelection(1, true);
    // The highlight was written to the follower's own list, where 0 means highlighted. The root
    // keeps 2, the normal state, so selecting a follower does not highlight the others on the same
    // list.
    EXPECT_EQ(suiveur.GetSurlignage(1, true), 0);
    EXPECT_EQ(racine.GetSurlignage(1, true), 2);
    EXPECT_TRUE(suiveur.IsSurligne(NCVueProprieteObjet::TOUTES_VUES) == false); // effective list is the root's
    suiveur.EnleveSurlignage(1, true);
    EXPECT_EQ(suiveur.GetSurlignage(1, true), 2);
    suiveur.LibereProprietes();

    NCObjetGraphique objet;
    objet.SetTypeAff(0, 1);
    objet.SetTypeAff(1, 2);
    objet.SetTypeAff(2, 5);
    // View 7 is beyond the three entries, so nothing is removed; the answer is the number of
    // entries left.
    EXPECT_EQ(objet.SupprimeVue(7), 3);
    EXPECT_EQ(objet.SupprimeVue(1), 2);
    // The type 5 of view 2 has moved down to index 1, so view numbers above a removed view change.
    EXPECT_EQ(objet.GetTypeAff(1), 5);
}

TEST(NCObjetGraphiqueTest, PositionOperationsKeepPreviousFrame)
{
    NCObjetGraphique objet;
    const NCRepere3D a(NCVecteur3D(1, 0, 0));
    const NCRepere3D b(NCVecteur3D(2, 0, 0));
    objet.SetPosition(a);
    objet.ChangePosition(b);
    EXPECT_TRUE(objet.GetAnciennePosition() == a);
    EXPECT_TRUE(objet.GetPosition() == b);
    // Unlike ChangePosition, SetOrigine leaves no trace of the earlier frame: both positions
    // become the new one.
    objet.SetOrigine(3, 4, 5);
    EXPECT_TRUE(objet.GetAnciennePosition() == objet.GetPosition());
}

TEST(NCObjetGraphiqueTest, ExchangeRoundTripsAndMissingCountLeavesListEmpty)
{
    DossierTemporaire dossier;
    NCObjetGraphique ecrit;
    ecrit.SetTypeAff(1, 2);
    ecrit.Cache(1);
    ecrit.SetPosition(NCRepere3D(NCVecteur3D(1, 2, 3)));
    ecrit.SetConserveEchelle(true);
    ecrit.SetRapEchelle(2.5f);
    ASSERT_EQ(essai_scene::SauveSection(dossier.Chemin("o.chp"), "objet", ecrit), 0);

    NCObjetGraphique lu;
    // Five entries exist before loading; the expected count of 2 shows that reading replaces the
    // list and cuts it down.
    lu.SetTypeAff(4, 1);
    ASSERT_EQ(essai_scene::ChargeSection(dossier.Chemin("o.chp"), "objet", lu), 0);
    ASSERT_EQ(lu.GetProprietes()->GetNombre(), 2u);
    EXPECT_EQ(lu.GetTypeAff(1), 2);
    EXPECT_FALSE(lu.IsAffiche(1));
    EXPECT_EQ(lu.GetPosition().GetOrigine().z, 3.0f);
    EXPECT_TRUE(lu.IsConserveEchelle());
    EXPECT_EQ(lu.GetRapEchelle(), 2.5f);

    // Without the count key the list stays empty, the other keys are still read.
    dossier.Ecrit("p.chp",
                  "[[Objet Scene]]\n\n[Version]\nVersion ft = 0.2\nVersion = 1.0\n\n[objet]\nrap_echelle = 4\n");
    NCObjetGraphique sansListe;
    sansListe.SetTypeAff(2, 1);
    int resultat = -1;
    // The section is read twice: first into a scratch list, to catch the answer of the list
    // exchange alone, then by the object. That answer is 0 without a count, yet the load itself
    // succeeds.
    essai_scene::Fichier h([&](NCFile& fichier) {
        fichier.EchangeSection("objet");
        NCListeTabFixe<TYPE_prop> liste(5);
        resultat = EchangeListeTypeProp(fichier, "TYPE_prop", liste);
        return sansListe.Echange(fichier);
    });
    ASSERT_EQ(h.Charge(dossier.Chemin("p.chp")), 0);
    EXPECT_EQ(resultat, 0);
    EXPECT_EQ(sansListe.GetProprietes()->GetNombre(), 0u);
    EXPECT_EQ(sansListe.GetRapEchelle(), 4.0f);
}

} // namespace
