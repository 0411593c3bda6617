// The engine's function table: nothing without a Z-buffer run (none, or another engine kind);
// with one, picks and measures in the measure's frame, the record that cut a point, a stock
// file written and read back as boxes, cut planes applied with the views refreshed, and the
// comparison driver comparing the running stock with a part.
#include "engines/zbuffer/fonctions/ZBFuncsLib.h"

#include <filesystem>

#include "engines/simulation/NCIterateurSimuDynamic.h"
#include "engines/zbuffer/fonctions/NCGestionComparaison.h"
#include "scene/settings/NCComparParam.h"
#include "machine/state/NCPointMesure.h"
#include "engines/simulation/tests/SimulationEssai.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCEtatMesure.h"
#include "scene/objects/NCObjetCol.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "engines/zbuffer/tiles/ZBEcran.h"
#include "scene/gl/NCGL.h"

namespace {

// Shared fixture of the function table's tests. It plans and simulates small programs through
// SimulationEssai and counts the refresh requests the table sends. The counter is a static inside
// a function, so the hook, a lambda without captures, reaches it without a fixture pointer.
class FuncsLib : public SimulationEssai {
protected:
    void SetUp() override
    {
        SimulationEssai::SetUp();
        // The static counter outlives a test, so each test starts by setting it back to zero.
        Rafraichis() = 0;
        // Only a request for all views at once is counted; a refresh of one view leaves the number
        // as it was.
        ZBFuncsLib::SetCrochetRafraichit([](int vue) { Rafraichis() += vue == ZBFuncsLib::TOUTES_VUES ? 1 : 0; });
    }
    void TearDown() override
    {
        // The hook goes before the base teardown, so nothing done there can still reach the
        // counter.
        ZBFuncsLib::SetCrochetRafraichit(nullptr);
        SimulationEssai::TearDown();
    }
    static int& Rafraichis()
    {
        static int n = 0;
        return n;
    }
    // The cutter's radius widens the path, so the slot spans x 5 to 35 and y 5 to 15 with its
    // floor at z -2. Tests that look at (20, 10) are therefore well inside it. Without etau the
    // program is planned without the vice.
    void Rainure(bool etau = true)
    {
        // A 10 mm flat cutter plunged 2 mm at (10, 10) and moved to (30, 10).
        PlanUnProgramme("rainure.iso",
                        "N10 G21 G90 G17\nN20 T1 M6\nN30 S3000 M3\nN40 G0 X10 Y10 Z5\nN50 G1 Z-2 F200\n"
                        "N60 G1 X30 F600\nN70 G0 Z50\nN80 M30\n",
                        etau);
    }
    // A pick point well above the block, whose top lies at z 0; the expected values then depend on
    // x and y.
    static NCVecteur3D Dessus(float x, float y) { return NCVecteur3D(x, y, 100.0f); }
    // The pixels of a kernel picture that pass the test.
    static int Compte(const ZBImage* image, const std::function<bool(int)>& test)
    {
        int n = 0;
        // The null test sits in the loop condition, so a missing picture counts 0. Rows are
        // stepped by octetsLigne, which may be larger than the width.
        for (int y = 0; image && y < image->hauteur; ++y)
            for (int x = 0; x < image->largeur; ++x) n += test(image->pixels[y * image->octetsLigne + x]) ? 1 : 0;
        return n;
    }
    // The head entry of the grid cell under a model point of the first stock.
    static const ZBEntree* Entree(NCIterateurSimuZb& zb, const NCVecteur3D& m)
    {
        ZBGrilleTuiles* g = zb.GetSession(0).GetGrille(0);
        const float p[3] = {m.x, m.y, m.z};
        float q[3];
        ZBVersGrille(&g->vue, p, q);
        // Rounds to the nearest cell on both sides of zero. For q = -0.7, floor(-0.2) gives -1,
        // where a plain int conversion of -0.2 would give 0.
        const int x = int(std::floor(q[0] + 0.5f)), y = int(std::floor(q[1] + 0.5f));
        const ZBTuile* t = ZBTuileCellule(g, x, y);
        if (!t || !t->tetes) return nullptr;
        // Heads are stored row by row from the tile's own corner. In a tile 16 wide starting at
        // (32, 16), cell (35, 18) is index 2 * 16 + 3 = 35. A negative head means an empty cell.
        const int tete = t->tetes[(y - t->y0) * t->w + (x - t->x0)];
        return tete < 0 ? nullptr : &t->entrees[tete];
    }
};

} // namespace

// Covers both ways of having no Z-buffer engine: no run at all, then a finished run of the dynamic
// engine. Each operation has to return its neutral answer.
TEST_F(FuncsLib, WithoutAZBufferRunEveryOperationAnswersItsNoEngineValue)
{
    EXPECT_EQ(ZBFuncsLib::GetIterateur(), nullptr);
    Rainure();
    SimuleAvec<NCIterateurSimuDynamic>("essai.ovn", NCGammeSimulation::SIMULATION_DYNAMIQUE);
    EXPECT_EQ(ZBFuncsLib::GetIterateur(), nullptr) << "another engine kind";
    EXPECT_FALSE(ZBFuncsLib::IsActif());
    EXPECT_TRUE(ZBFuncsLib::IsTousObjets());
    EXPECT_EQ(ZBFuncsLib::SelectionneObjet(Dessus(20, 10)), nullptr);
    NCPointMesure mesure;
    EXPECT_FALSE(ZBFuncsLib::MesurePoint(Dessus(20, 10), NCRepere3D(), mesure));
    EXPECT_FALSE(mesure.m_bTrouve);
    EXPECT_FALSE(ZBFuncsLib::SelectionneEnregistrement(Dessus(20, 10)));
    EXPECT_FALSE(ZBFuncsLib::AppliquePlansCoupe({NCSectionZb{}}));
    // This call has no result to check, so the refresh count below is what shows that it did
    // nothing.
    ZBFuncsLib::EnleveChute(Dessus(20, 10), false, 0);
    EXPECT_EQ(Rafraichis(), 0);
}

// Runs one slot through picks, measures, record selection, file exchange and cut planes. The order
// matters for the last check, since the refresh count covers the whole test.
TEST_F(FuncsLib, PicksAndMeasuresReachTheRunningEngine)
{
    Rainure();
    NCIterateurSimuZb* zb = SimuleAvec<NCIterateurSimuZb>("essai.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
    ASSERT_EQ(ZBFuncsLib::GetIterateur(), zb);
    EXPECT_TRUE(ZBFuncsLib::IsActif());
    EXPECT_NE(ZBFuncsLib::SelectionneObjet(Dessus(20, 10)), nullptr);
    EXPECT_EQ(ZBFuncsLib::SelectionneObjet(Dessus(500, 500)), nullptr);

    // The slot's floor, taken 100 mm up by the measure's frame, with the record that cut it.
    NCPointMesure mesure;
    const NCRepere3D repere(NCVecteur3D(0, 0, 100));
    ASSERT_TRUE(ZBFuncsLib::MesurePoint(Dessus(20, 10), repere, mesure));
    // echelle is in cells per millimetre, so its inverse is the size of one cell, the finest
    // agreement a sampled surface can give.
    const float cellule = 1.0f / zb->GetSession(0).GetGrille(0)->vue.echelle;
    // The floor at z -2 plus the frame's origin at 100 gives 98.
    EXPECT_NEAR(mesure.m_premierGlobal.GetOrigine().z, 98.0f, cellule);
    EXPECT_EQ(mesure.m_nRecord, zb->ChoisitTag(Dessus(20, 10)));
    EXPECT_GT(mesure.m_nRecord, 0);
    // Under the floor: the rest of the block, 18 mm of material.
    ASSERT_TRUE(ZBFuncsLib::MesureEpaisseur(Dessus(20, 10), true, repere, mesure));
    // The block ends at z -20, so the two points lie near 98 and 80 in the shifted frame and the
    // offset cancels out. Each surface may be off by a cell, hence the doubled tolerance.
    EXPECT_NEAR(mesure.m_premierGlobal.GetOrigine().z - mesure.m_secondGlobal.GetOrigine().z, 18.0f, 2 * cellule);
    // A fresh measure is used here, because the one above already has its found flag set and would
    // hide a write.
    NCPointMesure rate;
    EXPECT_FALSE(ZBFuncsLib::MesureEpaisseur(Dessus(500, 500), true, repere, rate));
    EXPECT_FALSE(rate.m_bTrouve) << "untouched when nothing is found";

    ASSERT_TRUE(ZBFuncsLib::SelectionneEnregistrement(Dessus(20, 10)));
    // Selecting the record moves the current position of the operations list to the one that cut
    // the floor.
    EXPECT_EQ(int(zb->GetGamme()->GetIndiceCourant().GetNumero()), mesure.m_nRecord);

    // The stock's grid to a file and back as boxes.
    const std::filesystem::path fichier = std::filesystem::path(m_dossier.Racine()) / "brut.zb";
    ZBFuncsLib::ExporteObjet(Dessus(20, 10), fichier.c_str());
    ASSERT_TRUE(std::filesystem::exists(fichier));
    NCObjetCol boites;
    EXPECT_TRUE(ZBFuncsLib::ImporteObjet(fichier.c_str(), boites));
    EXPECT_FALSE(ZBFuncsLib::ImporteObjet((fichier.string() + ".none").c_str(), boites));

    // An empty list of planes is refused and must not refresh; a single plane is accepted.
    EXPECT_FALSE(ZBFuncsLib::AppliquePlansCoupe({}));
    EXPECT_TRUE(ZBFuncsLib::AppliquePlansCoupe({NCSectionZb{NCVecteur3D(20, 0, 0), NCVecteur3D(1, 0, 0), 0}}));
    // One request since SetUp: the picks, measures, export and refused plane list before it asked
    // for none.
    EXPECT_EQ(Rafraichis(), 1);
}

// Compares the slotted block with a part shaped like the uncut block, so the slot is the only real
// deviation. The same picture is compared twice, first in mode 1 and then by zones, to check that
// its screen is reused.
TEST_F(FuncsLib, TheComparisonDriverComparesTheEnginesStockOnTheViewsScreen)
{
    NCGestionComparaison comparaison;
    NCImageProfondeur image;
    NCObjetCol piece;
    piece.ConstruireBoite(NCVecteur3D(-10, -10, -20), NCVecteur3D(50, 30, 0)); // the block uncut
    NCComparParam parametres;
    parametres.SetMode(1);
    EXPECT_FALSE(comparaison.Compare(1, image, NCRepere3D(), 64, 64, piece, parametres)) << "no engine";

    Rainure();
    NCIterateurSimuZb* zb = SimuleAvec<NCIterateurSimuZb>("essai.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
    const ZBGrilleTuiles* g = zb->GetSession(0).GetGrille(0);
    // With the grid's own frame and its nx by ny size, one screen pixel stands for one grid cell,
    // and model points become pixel numbers by a plain transform.
    const NCRepere3D repere = zb->RepereVersGrille(0);
    ASSERT_TRUE(comparaison.Compare(1, image, repere, g->nx, g->ny, piece, parametres));
    NCEcranZB* ecran = comparaison.GetGestionEcrans().GetEcran(&image);
    ASSERT_NE(ecran, nullptr);
    EXPECT_EQ(image.largeur, g->nx);
    const NCVecteur3D fond = repere.TransformePoint(NCVecteur3D(20, 10, -2));
    const int px = int(fond.x + 0.5f), py = int(fond.y + 0.5f);
    const float cellule = 1.0f / g->vue.echelle;
    // Deviations are stored row by row, nx values a row. Negative means the stock lies below the
    // part's surface, here at z -2 against 0.
    EXPECT_NEAR(ecran->GetSolideReference()->GetEcarts()[size_t(px + py * g->nx)], -2.0f, cellule + 0.02f)
        << "the slot is 2 mm into the part";

    // Again in zone mode from the dialog: the same screen, the slot's 2 mm as gouge.
    comparaison.GetGestionEcrans().CompareZones(
        parametres, [&] { comparaison.Compare(1, image, repere, g->nx, g->ny, piece, parametres); });
    // The zone comparison must hand the caller's parameters back with the mode set before it.
    EXPECT_EQ(parametres.GetMode(), 1);
    // Screens are found by their picture, so a second comparison on the same picture must not add
    // one. The checks below keep using the pointer taken after the first.
    EXPECT_EQ(comparaison.GetGestionEcrans().GetEcrans().size(), 1u);
    ASSERT_NE(ecran->GetSolideMoins(), nullptr);
    NCVecteur3D haut, bas;
    // The last argument picks the surface along the pixel's line: 0 is the gouge's top at the
    // part's face, 1 its bottom at the slot's floor.
    ASSERT_TRUE(ecran->GetSolideMoins()->GetPoint(px, py, haut, 0));
    ASSERT_TRUE(ecran->GetSolideMoins()->GetPoint(px, py, bas, 1));
    EXPECT_NEAR(haut.z - bas.z, 2.0f, cellule + 0.02f);

    // Ending the comparison drops both the screens and the part, so ecran must not be used past
    // this call.
    comparaison.FinComparaison();
    EXPECT_EQ(comparaison.GetGestionEcrans().GetEcran(&image), nullptr);
    EXPECT_TRUE(comparaison.GetGestionEcrans().GetPiece().EstVide());
}

// Toggles the stock's display off and on and compares pixel counts. Equal counts before and after
// show that hiding loses nothing of the object.
TEST_F(FuncsLib, AHiddenObjectLeavesThePictureAndComesBackWhenShown)
{
    // The stock alone: the vice would have a grid and a picture of its own.
    Rainure(false);
    NCIterateurSimuZb* zb = SimuleAvec<NCIterateurSimuZb>("essai.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
    ASSERT_NE(zb, nullptr);
    const ZBEtatNoyau& k = zb->GetNoyau();
    // Redraws first and counts afterwards, so each call reflects the display state at that moment.
    // Everything that is not background counts as material.
    auto matiere = [&] {
        EXPECT_TRUE(zb->RedessineImage(240, 240));
        const int fond = ZBIndexCouleur(k, k.ZBCouleurFond);
        return Compte(k.ZBImageEcran, [&](int c) { return c != fond; });
    };
    const int avant = matiere();
    // Guards the comparisons below: with an almost empty first picture, the later equalities would
    // prove little.
    ASSERT_GT(avant, 1000);
    NCAttribut* stock = zb->GetCorrespondances()[0].gamme;
    ZBFuncsLib::BasculeAffichage(stock, ZBFuncsLib::TOUTES_VUES);
    // The toggled object also becomes the current one, which is what lets the call without an
    // object bring it back.
    EXPECT_EQ(zb->GetObjetCourant(), 0);
    EXPECT_EQ(matiere(), 0) << "the stock hidden";
    EXPECT_EQ(zb->ChoisitObjet(Dessus(20, 10)), nullptr) << "nor picked";
    ZBFuncsLib::BasculeAffichageCourant(ZBFuncsLib::TOUTES_VUES);
    EXPECT_EQ(matiere(), avant) << "shown again";
    // One refresh for each of the two toggles.
    EXPECT_EQ(Rafraichis(), 2);
    ZBFuncsLib::BasculeAffichage(nullptr, ZBFuncsLib::TOUTES_VUES);
    EXPECT_EQ(matiere(), avant) << "no such object";
}

// Walks the marker logic type by type on one engine. The sequences depend on earlier clicks, so
// the order of the calls is part of the test. A marker's mode is 0 when off, 1 for a point and 2
// for a point with its direction.
TEST_F(FuncsLib, MeasureMarkersFollowTheClicksOfEachMeasureType)
{
    Rainure();
    NCIterateurSimuZb* zb = SimuleAvec<NCIterateurSimuZb>("essai.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
    ASSERT_NE(zb, nullptr);
    ZBFuncsLib table;
    NCGL scene;
    NCEtat& etat = zb->GetEtatAffichage();
    // Builds a measure whose second point lies 5 below the first, both with a vertical axis. The x
    // values differ between clicks, so a marker's x tells which click it came from.
    auto clic = [](float x, float y, float z) {
        NCPointMesure m;
        m.m_premierGlobal = NCRepere3D(NCVecteur3D(x, y, z), NCVecteur3D(0, 0, 1));
        m.m_secondGlobal = NCRepere3D(NCVecteur3D(x, y, z - 5), NCVecteur3D(0, 0, 1));
        return m;
    };
    const NCPointMesure p1 = clic(1, 2, 3), p2 = clic(4, 5, 6), p3 = clic(7, 8, 9);
    auto marque = [&](int i) { return zb->GetMarque(i); };
    // A call with null arguments resets the click sequence, so the first type 3 click really
    // counts as a first one.
    table.AfficheMesure(nullptr, nullptr, 0, nullptr, nullptr);
    // Type 3: the first click alone, then the kept first point with each new one.
    table.AfficheMesure(&etat, &scene, 3, &p1, nullptr);
    EXPECT_EQ(marque(0).mode, 1);
    EXPECT_EQ(marque(0).point.x, 1.0f);
    EXPECT_EQ(marque(1).mode, 0);
    // The first marker stays on p1 (x 1) while the second jumps to p2 (x 4) and then p3 (x 7).
    for (const NCPointMesure* p : {&p2, &p3}) {
        table.AfficheMesure(&etat, &scene, 3, p, nullptr);
        EXPECT_EQ(marque(0).point.x, 1.0f) << "the first point kept";
        EXPECT_EQ(marque(1).mode, 1);
        EXPECT_EQ(marque(1).point.x, p->m_premierGlobal.GetOrigine().x);
    }
    // Type 6: the first point with its direction, then both, then the first alone again.
    const int modes6[3][2] = {{2, 0}, {2, 2}, {2, 0}};
    // The click is the same all three times, so the change of modes can only come from the count
    // of clicks: the third starts a new pair.
    for (const auto& m : modes6) {
        table.AfficheMesure(&etat, &scene, 6, &p2, nullptr);
        EXPECT_EQ(marque(0).mode, m[0]);
        EXPECT_EQ(marque(1).mode, m[1]);
    }
    // Type 2: both points of the one click.
    table.AfficheMesure(&etat, &scene, 2, &p3, nullptr);
    // p3 was made at z 9, and its second point is 5 lower.
    EXPECT_EQ(marque(1).point.z, 4.0f);
    // The circle's marks show the state's picks under way, each alone, and drop the rest.
    NCEtatMesure& mesures = *etat.GetEtatMesure();
    for (const NCPointMesure* p : {&p1, &p2})
        mesures.AjouteMesure(15, nullptr, p->m_premierGlobal, p->m_premierGlobal, nullptr, nullptr);
    // The argument is the index of the last pick in the state's list, here the second of the two
    // just added.
    ZBFuncsLib::AfficheMarquesCercle(&etat, mesures.GetMesures().GetNombre() - 1);
    EXPECT_EQ(marque(0).point.x, 1.0f);
    EXPECT_EQ(marque(1).point.x, 4.0f);
    // Two point marks and an empty third add up to 2.
    EXPECT_EQ(marque(0).mode + marque(1).mode + marque(2).mode, 2);
    mesures.Vide();
    // Types 0, 5 and 10 or more clear both markers and refresh every view; so does the reset.
    for (const int type : {5, 0, 10, 12}) {
        // Type 2 sets both markers from a single click, so there is something to clear in each
        // round.
        table.AfficheMesure(&etat, &scene, 2, &p3, nullptr);
        ASSERT_EQ(marque(0).mode + marque(1).mode, 2);
        const int avant = Rafraichis();
        table.AfficheMesure(&etat, &scene, type, &p1, nullptr);
        EXPECT_EQ(marque(0).mode + marque(1).mode, 0) << type;
        EXPECT_EQ(Rafraichis(), avant + 1) << type;
    }
    // After a reset, type 3 starts from a first click again.
    table.AfficheMesure(&etat, &scene, 3, &p1, nullptr);
    table.AfficheMesure(nullptr, nullptr, 0, nullptr, nullptr);
    table.AfficheMesure(&etat, &scene, 3, &p2, nullptr);
    // p2 has become the first point. Without the reset, p1 (x 1) would have been kept and the
    // second marker switched on.
    EXPECT_EQ(marque(0).point.x, 4.0f);
    EXPECT_EQ(marque(1).mode, 0);
}

// Checks the drawn pixels themselves: the tool's outline after the run, then the cross of a marker
// at a position worked out independently.
TEST_F(FuncsLib, AMarkerIsDrawnAtThePixelOfItsPointAndTheToolOutlinedAfterTheRun)
{
    Rainure();
    NCIterateurSimuZb* zb = SimuleAvec<NCIterateurSimuZb>("essai.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
    ASSERT_NE(zb, nullptr);
    const ZBEtatNoyau& k = zb->GetNoyau();
    // The fixed drawing colours follow the shaded ones in numbering, so they are addressed as
    // offsets from this count.
    const int N = k.ZBNbCouleursOmbrees;
    ASSERT_NE(zb->GetVueCourante(), nullptr);
    const int w = zb->GetVueCourante()->GetLargeur(), h = zb->GetVueCourante()->GetHauteur();
    ASSERT_TRUE(zb->RedessineImage(w, h));
    EXPECT_GT(Compte(k.ZBImageAffichee, [&](int c) { return c == ZBIndexCouleur(k, N + 2); }), 20)
        << "the tool's outline where the run left it";

    // A cross on the uncut top at (0, 25).
    const NCVecteur3D modele(0, 25, 0);
    ZBFuncsLib table;
    NCGL scene;
    NCPointMesure a;
    // A measure holds global coordinates, so the model point goes through the engine's global
    // frame before it is shown.
    a.m_premierGlobal = NCRepere3D(zb->RepereGlobalGrilles().TransformePoint(modele));
    table.AfficheMesure(&zb->GetEtatAffichage(), &scene, 1, &a, nullptr);
    ASSERT_TRUE(zb->RedessineImage(w, h));
    const ZBGrilleTuiles* g = zb->GetSession(0).GetGrille(0);
    const float p[3] = {modele.x, modele.y, modele.z};
    float q[3];
    ZBVersGrille(&g->vue, p, q);
    int sx, sy;
    // The expected pixel takes the same steps as the grid: model point to grid, nearest cell, then
    // screen relative to the reference cell. Skipping the rounding could shift it by part of a
    // cell.
    ZBVersEcran(k, g->reglages.celluleReference[0], g->reglages.celluleReference[1], std::floor(q[0] + 0.5f),
                std::floor(q[1] + 0.5f), &sx, &sy);
    const ZBImage* image = k.ZBImageAffichee;
    ASSERT_NE(image, nullptr);

    const int croix = ZBIndexCouleur(k, N + 10);
    // The cross's pixels: 21, centred on the point's pixel.
    int n = 0;
    float cx = 0, cy = 0;
    for (int y = 0; y < image->hauteur; ++y)
        for (int x = 0; x < image->largeur; ++x)
            if (image->pixels[y * image->octetsLigne + x] == croix) {
                ++n;
                cx += float(x);
                cy += float(y);
            }
    // An exact count also shows that the cross is not clipped and that nothing else in the picture
    // has its colour.
    ASSERT_EQ(n, 21);
    // The mean of the pixel positions is the cross's centre, allowed one pixel of rounding each
    // way.
    EXPECT_NEAR(cx / float(n), float(sx), 1.0f);
    EXPECT_NEAR(cy / float(n), float(sy), 1.0f);
}

// Restoring has to change the grid's entries in place: the same entry pointer is read before and
// after the call.
TEST_F(FuncsLib, RestoringAnObjectsColoursTakesTheCutsColoursAndAlertsOff)
{
    Rainure();
    NCIterateurSimuZb* zb = SimuleAvec<NCIterateurSimuZb>("essai.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
    ASSERT_NE(zb, nullptr);
    const ZBEntree* fond = Entree(*zb, NCVecteur3D(20, 10, -2));
    ASSERT_NE(fond, nullptr);
    EXPECT_NE(fond->couleur, NCIterateurSimuZb::BASE_BRUT) << "the slot in its tool's colour";
    // The run raised no alert here, so one is planted by hand. The alert marks share a word with
    // the record number, which is why both are checked after the restore.
    const_cast<ZBEntree*>(fond)->identifiant |= ZB_MARQUE_ALERTE;
    // A null object is refused and triggers no refresh.
    EXPECT_FALSE(ZBFuncsLib::RestaureCouleursObjet(nullptr));
    EXPECT_EQ(Rafraichis(), 0);
    ASSERT_TRUE(ZBFuncsLib::RestaureCouleursObjet(zb->GetCorrespondances()[0].gamme));
    EXPECT_EQ(fond->couleur, NCIterateurSimuZb::BASE_BRUT);
    EXPECT_EQ(fond->identifiant & ZB_MARQUES_ALERTE, 0u);
    EXPECT_GT(int(fond->identifiant), 0) << "the record that cut it stays";
    EXPECT_EQ(Rafraichis(), 1);
}

// Two separate slots of different depth must come out as two zones with their own volume, depth
// and position.
TEST_F(FuncsLib, ZoneModeFindsEachOvercutWithItsVolumeAndDepth)
{
    // Two slots of a 10 mm cutter into the uncut block: 2 mm deep from (5, 5) to (15, 5),
    // 1 mm deep from (30, 20) to (40, 20).
    PlanUnProgramme("deux.iso", "N10 G21 G90 G17\nN20 T1 M6\nN30 S3000 M3\nN40 G0 X5 Y5 Z5\nN50 G1 Z-2 F200\n"
                                "N60 G1 X15 F600\nN70 G0 Z5\nN80 X30 Y20\nN90 G1 Z-1 F200\nN100 X40 F600\n"
                                "N110 G0 Z50\nN120 M30\n");
    NCIterateurSimuZb* zb = SimuleAvec<NCIterateurSimuZb>("essai.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
    ASSERT_NE(zb, nullptr);
    NCGestionComparaison comparaison;
    NCImageProfondeur image;
    NCObjetCol piece;
    piece.ConstruireBoite(NCVecteur3D(-10, -10, -20), NCVecteur3D(50, 30, 0));
    NCComparParam parametres;
    const ZBGrilleTuiles* g = zb->GetSession(0).GetGrille(0);
    const NCRepere3D repere = zb->RepereVersGrille(0);
    comparaison.GetGestionEcrans().CompareZones(
        parametres, [&] { comparaison.Compare(1, image, repere, g->nx, g->ny, piece, parametres); });
    NCEcranZB* ecran = comparaison.GetGestionEcrans().GetEcran(&image);
    ASSERT_NE(ecran, nullptr);
    ASSERT_NE(ecran->GetSolideMoins(), nullptr);
    std::vector<ZBSolid::Zone> zones;
    // Drops specks of a cubic millimetre or less; the smaller slot holds about 179.
    for (const ZBSolid::Zone& z : ecran->GetSolideMoins()->GetZones())
        if (z.volume > 1.0) zones.push_back(z);
    ASSERT_EQ(zones.size(), 2u);
    const float cellule = 1.0f / g->vue.echelle;
    // A 10 by 10 rectangle plus a half disc of radius 5 at either end, about 178.5 square
    // millimetres. The expected volumes are thus about 357 and 179, within 5 percent.
    const double fente = 10.0 * 10.0 + M_PI * 25.0; // a slot's area
    const struct {
        float profondeur, x;
    } attendu[] = {{2.0f, 10.0f}, {1.0f, 35.0f}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(zones[i].volume, fente * attendu[i].profondeur, 0.05 * fente * attendu[i].profondeur);
        EXPECT_NEAR(zones[i].ecart, attendu[i].profondeur, cellule + 0.02f) << "its depth into the part";
        EXPECT_NEAR(zones[i].epaisseur, attendu[i].profondeur, cellule + 0.02f);
        EXPECT_NEAR((zones[i].min.x + zones[i].max.x) / 2, attendu[i].x, cellule + 0.1f);
    }
    // Every entry of the gouge carries its zone's label.
    NCVecteur3D point;
    const NCVecteur3D p = repere.TransformePoint(NCVecteur3D(35, 20, -1));
    const std::vector<TYPE_RECZONE_2> entrees = ecran->GetSolideMoins()->GetEntrees(int(p.x + 0.5f), int(p.y + 0.5f));
    // A line through the second slot meets the gouge twice, at its top and at its floor.
    ASSERT_EQ(entrees.size(), 2u);
    EXPECT_EQ(entrees[0].zone, zones[1].etiquette);
}

// Draws the tool at two distant places over a screen of the machined stock and compares each
// picture with one taken before any tool was shown.
TEST_F(FuncsLib, TheToolIsDrawnOverAComparisonScreenAndLeavesNoTraceWhenItMoves)
{
    Rainure();
    NCIterateurSimuZb* zb = SimuleAvec<NCIterateurSimuZb>("essai.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
    ASSERT_NE(zb, nullptr);
    NCOutilLibElement* outil = nullptr;
    NCRepere3D fin;
    // Only the run's last tool is needed; the end position is fetched with it but the test sets
    // its own.
    ASSERT_TRUE(zb->GetDernierOutil(outil, fin));
    NCComparParam parametres;
    NCGestionComparaison comparaison;
    EXPECT_FALSE(comparaison.AfficheOutil(parametres)) << "no run going";

    // A screen of the machined stock alone, seen from above.
    const ZBGrilleTuiles* g = zb->GetSession(0).GetGrille(0);
    const NCRepere3D repere = zb->RepereVersGrille(0);
    ZBGestionEcrans& gestion = comparaison.GetGestionEcrans();
    NCImageProfondeur image;
    image.Dimensionne(g->nx, g->ny);
    NCEcranZB* ecran = gestion.NouvelEcran(&image);
    ecran->Set(repere, &image, 1);
    ZBSolid* stock = ecran->NouveauSolide();
    // The solid gets the same frame and size as the screen, so exported grid cells and pixels
    // coincide.
    stock->Dimensionne(nullptr, 0, repere, g->nx, g->ny, ZBSolid::TYPE_BRUT_COUPE, 0);
    ASSERT_TRUE(zb->ExporteVersSolide(0, *stock));
    ecran->Finalise();
    ecran->MetAJourAffichage(parametres);
    // A copy, not a reference, because the tool is drawn into the same colour buffer.
    const std::vector<uint8_t> seul = image.couleurs;
    // The pixels that differ from the stock alone within 8 mm of a point.
    auto outilPres = [&](float x, float y) {
        const NCVecteur3D p = repere.TransformePoint(NCVecteur3D(x, y, 0));
        // The 8 mm turned into cells. The window is square and clamped to the picture, wide enough
        // for a cutter of radius 5.
        const float r = 8.0f * g->vue.echelle;
        int n = 0;
        for (int j = std::max(0, int(p.y - r)); j < std::min(image.hauteur, int(p.y + r)); ++j)
            for (int i = std::max(0, int(p.x - r)); i < std::min(image.largeur, int(p.x + r)); ++i) {
                // Three colour bytes a pixel; a difference in either of the first two is enough to
                // count it.
                const size_t q = 3 * (size_t(i) + size_t(j) * size_t(image.largeur));
                n += image.couleurs[q] != seul[q] || image.couleurs[q + 1] != seul[q + 1] ? 1 : 0;
            }
        return n;
    };
    const NCVecteur3D haut(0, 0, 1);
    gestion.MetAJourOutil(outil, NCRepere3D(NCVecteur3D(0, 20, 5), haut), parametres);
    // Cells per square millimetre. The cutter covers about 78.5 square millimetres, so asking for
    // more than 50 leaves room for edge cells and matching colours.
    const float cellules = g->vue.echelle * g->vue.echelle;
    EXPECT_GT(outilPres(0, 20), int(50.0f * cellules)) << "the 10 mm cutter over the stock";
    // The two places are about 45 mm apart, so their windows do not overlap and a change in one
    // cannot come from the other.
    EXPECT_EQ(outilPres(40, 0), 0);
    gestion.MetAJourOutil(outil, NCRepere3D(NCVecteur3D(40, 0, 5), haut), parametres);
    EXPECT_EQ(outilPres(0, 20), 0) << "its old place redrawn";
    EXPECT_GT(outilPres(40, 0), int(50.0f * cellules));
    // Without a run the screen shows the stock alone.
    ecran->MetAJourAffichage(parametres);
    // Compares the whole buffer, so a leftover of the tool anywhere in the picture fails.
    EXPECT_EQ(image.couleurs, seul);
}
