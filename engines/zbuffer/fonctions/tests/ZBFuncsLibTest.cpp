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
#include "scene/objects/NCObjetCol.h"

namespace {

class FuncsLib : public SimulationEssai {
protected:
    void SetUp() override
    {
        SimulationEssai::SetUp();
        Rafraichis() = 0;
        ZBFuncsLib::SetCrochetRafraichit([](int vue) { Rafraichis() += vue == ZBFuncsLib::TOUTES_VUES ? 1 : 0; });
    }
    void TearDown() override
    {
        ZBFuncsLib::SetCrochetRafraichit(nullptr);
        SimulationEssai::TearDown();
    }
    static int& Rafraichis()
    {
        static int n = 0;
        return n;
    }
    void Rainure()
    {
        // A 10 mm flat cutter plunged 2 mm at (10, 10) and moved to (30, 10).
        PlanUnProgramme("rainure.iso", "N10 G21 G90 G17\nN20 T1 M6\nN30 S3000 M3\nN40 G0 X10 Y10 Z5\nN50 G1 Z-2 F200\n"
                                       "N60 G1 X30 F600\nN70 G0 Z50\nN80 M30\n");
    }
    static NCVecteur3D Dessus(float x, float y) { return NCVecteur3D(x, y, 100.0f); }
};

} // namespace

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
    ZBFuncsLib::EnleveChute(Dessus(20, 10), false, 0);
    EXPECT_EQ(Rafraichis(), 0);
}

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
    const float cellule = 1.0f / zb->GetSession(0).GetGrille(0)->vue.echelle;
    EXPECT_NEAR(mesure.m_premierGlobal.GetOrigine().z, 98.0f, cellule);
    EXPECT_EQ(mesure.m_nRecord, zb->ChoisitTag(Dessus(20, 10)));
    EXPECT_GT(mesure.m_nRecord, 0);
    // Under the floor: the rest of the block, 18 mm of material.
    ASSERT_TRUE(ZBFuncsLib::MesureEpaisseur(Dessus(20, 10), true, repere, mesure));
    EXPECT_NEAR(mesure.m_premierGlobal.GetOrigine().z - mesure.m_secondGlobal.GetOrigine().z, 18.0f, 2 * cellule);
    NCPointMesure rate;
    EXPECT_FALSE(ZBFuncsLib::MesureEpaisseur(Dessus(500, 500), true, repere, rate));
    EXPECT_FALSE(rate.m_bTrouve) << "untouched when nothing is found";

    ASSERT_TRUE(ZBFuncsLib::SelectionneEnregistrement(Dessus(20, 10)));
    EXPECT_EQ(int(zb->GetGamme()->GetIndiceCourant().GetNumero()), mesure.m_nRecord);

    // The stock's grid to a file and back as boxes.
    const std::filesystem::path fichier = std::filesystem::path(m_dossier.Racine()) / "brut.zb";
    ZBFuncsLib::ExporteObjet(Dessus(20, 10), fichier.c_str());
    ASSERT_TRUE(std::filesystem::exists(fichier));
    NCObjetCol boites;
    EXPECT_TRUE(ZBFuncsLib::ImporteObjet(fichier.c_str(), boites));
    EXPECT_FALSE(ZBFuncsLib::ImporteObjet((fichier.string() + ".none").c_str(), boites));

    EXPECT_FALSE(ZBFuncsLib::AppliquePlansCoupe({}));
    EXPECT_TRUE(ZBFuncsLib::AppliquePlansCoupe({NCSectionZb{NCVecteur3D(20, 0, 0), NCVecteur3D(1, 0, 0), 0}}));
    EXPECT_EQ(Rafraichis(), 1);
}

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
    const NCRepere3D repere = zb->RepereVersGrille(0);
    ASSERT_TRUE(comparaison.Compare(1, image, repere, g->nx, g->ny, piece, parametres));
    NCEcranZB* ecran = comparaison.GetGestionEcrans().GetEcran(&image);
    ASSERT_NE(ecran, nullptr);
    EXPECT_EQ(image.largeur, g->nx);
    const NCVecteur3D fond = repere.TransformePoint(NCVecteur3D(20, 10, -2));
    const int px = int(fond.x + 0.5f), py = int(fond.y + 0.5f);
    const float cellule = 1.0f / g->vue.echelle;
    EXPECT_NEAR(ecran->GetSolideReference()->GetEcarts()[size_t(px + py * g->nx)], -2.0f, cellule + 0.02f)
        << "the slot is 2 mm into the part";

    // Again in zone mode from the dialog: the same screen, the slot's 2 mm as gouge.
    comparaison.GetGestionEcrans().CompareZones(
        parametres, [&] { comparaison.Compare(1, image, repere, g->nx, g->ny, piece, parametres); });
    EXPECT_EQ(parametres.GetMode(), 1);
    EXPECT_EQ(comparaison.GetGestionEcrans().GetEcrans().size(), 1u);
    ASSERT_NE(ecran->GetSolideMoins(), nullptr);
    NCVecteur3D haut, bas;
    ASSERT_TRUE(ecran->GetSolideMoins()->GetPoint(px, py, haut, 0));
    ASSERT_TRUE(ecran->GetSolideMoins()->GetPoint(px, py, bas, 1));
    EXPECT_NEAR(haut.z - bas.z, 2.0f, cellule + 0.02f);

    comparaison.FinComparaison();
    EXPECT_EQ(comparaison.GetGestionEcrans().GetEcran(&image), nullptr);
    EXPECT_TRUE(comparaison.GetGestionEcrans().GetPiece().EstVide());
}
