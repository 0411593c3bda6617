// The solid kit engine on the sample plans: material removed per tool and program and shown
// by the stock's display body, the exact volume of a slot, alerts for cutting in rapid or
// with the spindle stopped, the start's failures, and the machined stock written as STL and
// taken as the stock of a second plan.
#include "engines/simulation/tests/SimulationEssai.h"

#include <cmath>
#include <set>

#include "engines/kit/MWFuncsLib.h"
#include "engines/kit/MoteurSolideKit.h"
#include "engines/kit/NCObjetLw.h"
#include "engines/simulation/NCIterateurSimuLw.h"
#include "engines/simulation/NCLiiRemovedAndRuptureVolume.h"
#include "geometry/mesh/NCCollisionFixe.h"
#include "machine/state/NCAttributMep.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "plan/elements/NCGammeElement.h"
#include "scene/sets/NCObjetSet.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCMoteurSolide.h"
#include "scene/sets/NCObjetElement.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

class SimulationLw : public SimulationEssai {
protected:
    void Configure(NCGammeSelection& g) override { g.GetAffichageParam()->SetBrutReference(m_brutReference); }
    unsigned int m_brutReference = 0;
    NCIterateurSimuLw* Simule(const std::string& plan)
    {
        return SimuleAvec<NCIterateurSimuLw>(plan, NCGammeSimulation::SIMULATION_KIT);
    }
    // The material the kit holds in stock k.
    static double VolumeBrut(int k)
    {
        double v = 0.0;
        MWFuncsLib& b = GetMWFuncsLib();
        return b.Kit().LiViSolidGetVolume(b.GetBrut(k), v) == LI_OK ? v : -1.0;
    }
    static double Total(NCIterateurSimu& m)
    {
        NCLiRemovedVolume* v = m.GetVolumes() ? m.GetVolumes()->GetEnleves() : nullptr;
        double total = 0.0;
        for (UINT i = 0; v && i < v->GetNombre(); ++i) total += v->Element(i)->volume;
        return total;
    }
};

} // namespace

TEST_F(SimulationLw, AStocksMachinedColoursAreResetOnlyWhileItsRunHoldsIt)
{
    NCIterateurSimuLw* lw = Simule("fraiseuse3.ovn");
    ASSERT_NE(lw, nullptr);
    NCSimuThread* thread = GetThreadSimulation(m_gamme.get());
    ASSERT_TRUE(AttendQue([thread] { return !thread->IsEnCours(); }));
    NCGammeSelection* gamme = m_gamme.get();
    // The plan's own state holds the stock, as the views make it.
    gamme->MetAJourEtatGamme();
    NCGammeElement* stock = gamme->GetPremierElement(NCGammeElement::TYPE_BRUT);
    ASSERT_NE(stock, nullptr);
    NCObjetLw* corps = *lw->GetCorpsBruts().Element(0);
    auto couleurs = [&] {
        lw->MetAJourAffichage();
        std::set<unsigned> c;
        NCListeTabFixe<NCCollisionFixe>* pieces = corps->GetListeCollisionFixe();
        for (UINT p = 0; pieces && p < pieces->GetNombre(); ++p) {
            const NCCollisionFixe* piece = pieces->Element(p);
            for (int f = 0; piece->m_pCouleursFacettes && f < piece->m_nNbFaces; ++f)
                c.insert(piece->m_pCouleursFacettes[f]);
        }
        return c;
    };
    const std::set<unsigned> usine = couleurs();
    EXPECT_GT(usine.size(), 1u) << "the tools' colours on the machined faces";

    EXPECT_FALSE(AppliqueCouleurBrutSimulation(gamme, gamme->GetPremierElement(NCGammeElement::TYPE_MACHINE)));
    EXPECT_FALSE(AppliqueCouleurBrutSimulation(gamme, nullptr));
    ASSERT_TRUE(AppliqueCouleurBrutSimulation(gamme, stock));
    NCAttribut* attribut = nullptr;
    ASSERT_TRUE(ChercherAttribut(gamme, stock, attribut));
    const unsigned propre = dynamic_cast<NCObjetSet*>(static_cast<NCAttributBrut*>(attribut)->GetObjet())
                                ->GetCouleur(0)
                                .GetCouleurBase()
                                .GetPacked();
    EXPECT_EQ(couleurs(), std::set<unsigned>{propre});

    // Without the run, nothing holds the stock's body.
    EXPECT_TRUE(ArreteSimulation(gamme, DELAI));
    EXPECT_FALSE(AppliqueCouleurBrutSimulation(gamme, stock));
}

TEST_F(SimulationLw, TheSampleMillCutsItsStockInTheKitAndShowsIt)
{
    NCIterateurSimuLw* lw = Simule("fraiseuse3.ovn");
    ASSERT_NE(lw, nullptr);
    ASSERT_EQ(lw->GetAttributsBruts().GetNombre(), 1u);
    NCLiRemovedVolume* v = lw->GetVolumes() ? lw->GetVolumes()->GetEnleves() : nullptr;
    ASSERT_NE(v, nullptr);
    std::vector<std::pair<int, int>> outilsProgrammes;
    for (UINT i = 0; i < v->GetNombre(); ++i)
        outilsProgrammes.emplace_back(v->Element(i)->numero, v->Element(i)->programme);
    EXPECT_EQ(outilsProgrammes, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {2, 3}}));
    // The pocket's two passes of a 10 mm cutter along its 40 x 30 outline, 2 mm each.
    EXPECT_NEAR(v->Element(0)->volume, 5016.0, 50.0);
    // What the steps counted is what the stock lost.
    const double brut = 60.0 * 40.0 * 20.0;
    EXPECT_NEAR(Total(*lw), lw->GetVolumeEnleve(0), 1e-6 * brut);
    EXPECT_NEAR(VolumeBrut(0), brut - Total(*lw), 0.002 * brut);
    EXPECT_EQ(lw->GetAlertes().GetNombre(), 0u) << "the sample cuts at feed with the spindle on";

    // The stock shows the display body, which the kit's mesh filled.
    NCObjetLw* corps = *lw->GetCorpsBruts().Element(0);
    NCAttributBrut* attribut = *lw->GetAttributsBruts().Element(0);
    lw->MetAJourAffichage();
    EXPECT_EQ(attribut->GetObjetGraphique(), corps);
    ASSERT_NE(corps->GetListeCollisionFixe(), nullptr);
    EXPECT_GT(corps->GetListeCollisionFixe()->GetNombre(), 0u);
    NCVecteur3D min, max;
    ASSERT_TRUE(corps->GetExtremites(min, max, false));
    EXPECT_NEAR(min.x, -10.0f, 0.2f);
    EXPECT_NEAR(max.z, 0.0f, 0.2f);
}

// The plan's own state is built by the views and may hold fewer stocks than the run's (none
// without a window; a table keeps its slots when it holds fewer): the run, its end and its
// stop only read it, and leave its count as it was.
TEST_F(SimulationLw, TheRunLeavesThePlansOwnStocksAsItFindsThem)
{
    for (const bool slots : {false, true}) {
        PrepareGamme("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_KIT);
        NCEtat* etat = m_gamme->GetEtat(0);
        ASSERT_NE(etat, nullptr);
        if (slots) {
            m_gamme->MetAJourEtatGamme();
            ASSERT_EQ(etat->GetBruts().GetNombre(), 1u);
            etat->GetBruts().RAZ();
        }
        NCSimuThread* thread = Lance();
        ASSERT_NE(thread, nullptr);
        ASSERT_TRUE(AttendQue([thread] { return thread->IsFini() || thread->IsEnFin(); })) << slots;
        m_cadre.Sert(0);
        auto* lw = dynamic_cast<NCIterateurSimuLw*>(thread->GetIterateur());
        ASSERT_NE(lw, nullptr) << slots;
        ASSERT_EQ(lw->GetAttributsBruts().GetNombre(), 1u) << slots;
        EXPECT_EQ(etat->GetBruts().GetNombre(), 0u) << "the run, " << slots;
        ASSERT_TRUE(ArreteSimulation(m_gamme.get(), DELAI)) << slots;
        EXPECT_EQ(etat->GetBruts().GetNombre(), 0u) << "the stop, " << slots;
    }
}

TEST_F(SimulationLw, ASlotRemovesItsExactVolumeInEveryKitKind)
{
    // A 10 mm flat cutter plunged 2 mm into the stock and moved 20 mm: a slot of 20 x 10
    // with two half discs, 2 mm deep.
    PlanUnProgramme("rainure.iso", "N10 G21 G90 G17\nN20 T1 M6\nN30 S3000 M3\nN40 G0 X10 Y10 Z5\nN50 G1 Z-2 F200\n"
                                   "N60 G1 X30 F600\nN70 G0 Z50\nN80 M30\n");
    const double exact = 2.0 * (10.0 * 20.0 + M_PI * 25.0);
    for (int type : {int(NCGammeSimulation::SIMULATION_KIT), int(NCGammeSimulation::SIMULATION_MULTI_COUPE),
                     int(NCGammeSimulation::SIMULATION_COUPE_RAPIDE)}) {
        m_brutReference = 5;
        NCIterateurSimu* m = SimuleAvec<NCIterateurSimu>("essai.ovn", type);
        ASSERT_NE(m, nullptr) << type;
        EXPECT_NEAR(Total(*m), exact, 0.01 * exact) << type;
        EXPECT_NEAR(GetMWFuncsLib().GetVolumeEnleve(0), exact, 0.01 * exact) << type;
        // The one-stock kinds take the first stock when the settings name one that is not there.
        if (type != NCGammeSimulation::SIMULATION_KIT) {
            EXPECT_EQ(m_gamme->GetAffichageParam()->GetBrutReference(), 0u);
        }
        ASSERT_TRUE(ArreteSimulation(m_gamme.get(), DELAI));
    }
}

TEST_F(SimulationLw, TheMachinedStockWrittenAsStlIsTheStockOfASecondPlan)
{
    NCIterateurSimuLw* lw = Simule("fraiseuse3.ovn");
    ASSERT_NE(lw, nullptr);
    const double usine = VolumeBrut(0);
    ASSERT_GT(usine, 40000.0);
    ASSERT_TRUE(GetMWFuncsLib().ExporteStlBrut(0, m_dossier.Win(Demo("Modeles/usine.stl")).c_str(), false));
    ASSERT_TRUE(ArreteSimulation(m_gamme.get(), DELAI));

    // A stock of that file, checked as the stock dialog checks it.
    {
        NCBrut brut;
        brut.SetNom("usine.rgh");
        NCObjetElement* e = brut.AjouteElement();
        e->SetType(NCObjetElement::TYPE_PIECE);
        e->SetNomFichier("usine.stl");
        brut.ConstruitElements(1, CString());
        InstalleMoteurSolideKit();
        const bool valide = e->Valide(0.1f, true);
        SetMoteurSolide(nullptr);
        ASSERT_TRUE(valide) << "the written mesh is a closed solid";
        ASSERT_EQ(brut.SauveSous(m_dossier.Win(Demo("Bruts/usine.rgh"))), 0);
    }
    // A second plan on it whose one program only moves above the stock.
    PlanUnProgramme("dessus.iso", "N10 G21 G90 G17\nN20 T1 M6\nN30 S3000 M3\nN40 G0 X10 Y10 Z5\nN50 G1 X30 F600\n"
                                  "N60 G0 Z50\nN70 M30\n");
    std::string plan = Lit("Gammes/essai.ovn");
    plan.replace(plan.find("bloc60x40.rgh"), 13, "usine.rgh");
    Ecrit("Gammes/essai.ovn", plan);
    NCIterateurSimuLw* second = Simule("essai.ovn");
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(VolumeBrut(0), usine, 0.01 * usine);
    EXPECT_NEAR(Total(*second), 0.0, 1e-9);
}

TEST_F(SimulationLw, WithoutAStockTheRunDoesNotStart)
{
    std::string plan = Lit("Gammes/fraiseuse3.ovn");
    const size_t debut = plan.find("[element gamme brut]");
    plan.erase(debut, plan.find("[element gamme bride]") - debut);
    Ecrit("Gammes/essai.ovn", plan);
    PrepareGamme("essai.ovn", NCGammeSimulation::SIMULATION_KIT);
    ASSERT_NE(Lance(), nullptr);
    ASSERT_TRUE(AttendQue([this] {
        m_cadre.Sert(0);
        return Journal(GetMessage(3, MsgKit::GROUPE, MsgKit::SANS_BRUT, 0));
    }));
}

namespace {

class AlertesLw : public SimulationLw {
protected:
    void Configure(NCGammeSelection& g) override
    {
        g.GetAlerteParam()->SetRapide(true);
        g.GetAlerteParam()->SetBroche(true);
    }
};

} // namespace

TEST_F(AlertesLw, CuttingInRapidIsAnAlertWithItsBlock)
{
    ModifiePoche("N60 G1 X0 Y0", "N65 G0 X20\nN66 G1 X20");
    NCIterateurSimuLw* lw = Simule("fraiseuse3.ovn");
    ASSERT_NE(lw, nullptr);
    EXPECT_EQ(TypesAlertes(*lw), std::vector<int>{2});
    ASSERT_EQ(lw->GetAlertes().GetNombre(), 1u);
    EXPECT_EQ(lw->GetAlertes().Element(0)->m_nProgramme, 1);
    EXPECT_TRUE(Journal("N65 " + GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::RAPIDE_MATIERE, 0)));
}

TEST_F(AlertesLw, CuttingWithTheSpindleStoppedIsAnAlertAndLeavesTheMaterial)
{
    // A stopped spindle cuts nothing in the kit: the rapid moves that follow run into the
    // material the feed moves left.
    ModifiePoche("N60 G1 X0 Y0", "N65 M5");
    NCIterateurSimuLw* lw = Simule("fraiseuse3.ovn");
    ASSERT_NE(lw, nullptr);
    const std::vector<int> types = TypesAlertes(*lw);
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.front(), 1);
    for (int t : types) EXPECT_TRUE(t == 1 || t == 2) << t;
    EXPECT_TRUE(Journal(GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::BROCHE_ARRETEE, 0)));
}

TEST(FacettesTournage, TheChordStepsRiseToTheNextMultipleOfSixteen)
{
    // The chord step of radius r and tolerance t is 2 acos((r - t) / r); a turn takes one step
    // more than it holds whole. Tolerances that give 47 and 48 steps.
    auto tolerance = [](double r, double pasParTour) { return float(r * (1.0 - std::cos(M_PI / pasParTour))); };
    struct Cas {
        float rayon, tolerance;
        int facettes;
    } cas[] = {{100.0f, tolerance(100.0, 46.5), 48}, {100.0f, tolerance(100.0, 47.5), 64}, {50.0f, 60.0f, 16}};
    for (const Cas& c : cas)
        EXPECT_EQ(NCIterateurSimuLw::FacettesTournage(c.rayon, c.tolerance), c.facettes)
            << c.rayon << " " << c.tolerance;
}
