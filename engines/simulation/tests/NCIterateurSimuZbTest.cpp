// The Z-buffer engine on the sample plans: material removed per machine, channel, tool and
// program, the exact volume of a slot and of the loader plan's groove, alerts for cutting in
// rapid or with the spindle stopped, the five-axis head-table mill, and the collision of the
// tool with the vice reported once per place by the dynamic engine.
#include "engines/simulation/tests/SimulationEssai.h"

#include <cmath>
#include <tuple>

#include "engines/simulation/NCIterateurSimuDynamic.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/simulation/NCEtatPas.h"
#include "engines/simulation/NCLiiRemovedAndRuptureVolume.h"
#include "scene/settings/NCReserveParam.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

class SimulationZb : public SimulationEssai {
protected:
    // The plan run to its end with the Z-buffer engine, the removed volume counted.
    NCIterateurSimuZb& Simule(const std::string& plan)
    {
        return *SimuleAvec<NCIterateurSimuZb>(plan, NCGammeSimulation::SIMULATION_ZBUFFER);
    }
};

} // namespace

TEST_F(SimulationZb, TheSampleMillRemovesMaterialPerToolAndProgram)
{
    NCIterateurSimuZb& zb = Simule("fraiseuse3.ovn");
    ASSERT_EQ(zb.GetNombreSessions(), 1) << "a run without views works in a view of its own";
    ASSERT_EQ(zb.GetCorrespondances().size(), 2u) << "the stock and the vice";
    ASSERT_NE(zb.GetVolumes(), nullptr);
    NCLiRemovedVolume* v = zb.GetVolumes()->GetEnleves();
    ASSERT_NE(v, nullptr);
    // The pocket (tool 1, program 1), the contour and the drilling (tool 2, programs 2 and
    // 3); the holes of the last program lie beside the stock.
    std::vector<std::pair<int, int>> outilsProgrammes;
    double total = 0.0;
    for (UINT i = 0; i < v->GetNombre(); ++i) {
        const NCRemovedVolume& e = *v->Element(i);
        EXPECT_EQ(e.machine, 0);
        EXPECT_EQ(e.canal, 0);
        EXPECT_GT(e.volume, 1.0);
        outilsProgrammes.emplace_back(e.numero, e.programme);
        total += e.volume;
    }
    EXPECT_EQ(outilsProgrammes, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {2, 3}}));
    // What the moves removed is what the stock lost.
    const double brut = 60.0 * 40.0 * 20.0;
    EXPECT_NEAR(zb.GetVolumeInitial(), brut, 0.005 * brut) << "the block's grid";
    EXPECT_NEAR(total, zb.GetVolumeEnleve(), 1e-6 * total);
    EXPECT_NEAR(zb.GetVolumeInitial() - zb.VolumeGrille(0, 0), total, 1e-6 * brut);
    // The pocket's two passes of a 10 mm cutter along its 40 x 30 outline, 2 mm each.
    EXPECT_NEAR(v->Element(0)->volume, 5016.0, 50.0);
    EXPECT_TRUE(zb.GetAlertes().GetNombre() == 0) << "the sample cuts at feed with the spindle on";
}

TEST_F(SimulationZb, EveryStockAndFixtureGetsAGridUpToSeven)
{
    // The sample mill's plan with four stocks and four fixtures (shifted along X): the first
    // seven objects of the plan's state have a grid, the eighth none.
    const std::string plan = Lit("Gammes/fraiseuse3.ovn");
    const size_t debut = plan.find("[element gamme brut]"), fin = plan.find("[element gamme programme iso]");
    std::string objets;
    for (int i = 0; i < 4; ++i) {
        std::string paire = plan.substr(debut, fin - debut);
        for (size_t p = paire.find("mep trans = 0.000000"); p != std::string::npos;
             p = paire.find("mep trans = 0.000000", p + 1))
            paire.replace(p, 20, "mep trans = " + std::to_string(200 * i));
        objets += paire;
    }
    Ecrit("Gammes/huit.ovn", plan.substr(0, debut) + objets + plan.substr(fin));
    NCIterateurSimuZb& zb = Simule("huit.ovn");
    ASSERT_EQ(zb.GetCorrespondances().size(), 7u);
    int bruts = 0, brides = 0;
    for (const auto& c : zb.GetCorrespondances()) {
        ASSERT_NE(c.moteur, nullptr);
        bruts += c.moteur->GetType() == NCAttribut::BRUT;
        brides += c.moteur->GetType() == NCAttribut::BRIDE;
    }
    EXPECT_EQ(bruts, 4);
    EXPECT_EQ(brides, 3) << "the last fixture has no grid";
}

TEST_F(SimulationZb, CellsCoarserThanTheStocksToleranceAreSaidInTheJournal)
{
    // The view of a run without windows holds the stock: a one-metre block's cells are about
    // 1.2 mm, coarser than its 0.5 mm tolerance; the sample block's are not.
    struct Cas {
        const char* bmax;
        bool dit;
    } cas[] = {{"bmax = 50.000000 30.000000 0.000000", false}, {"bmax = 990 990 0", true}};
    const std::string stock = Lit("Bruts/bloc60x40.rgh");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.bmax);
        std::string s = stock;
        s.replace(s.find("bmax = "), s.find('\n', s.find("bmax = ")) - s.find("bmax = "), c.bmax);
        Ecrit("Bruts/bloc60x40.rgh", s);
        m_cadre.Efface();
        Simule("fraiseuse3.ovn");
        EXPECT_EQ(Journal(GetMessage(3, MsgEchecsMoteur::GROUPE, MsgEchecsMoteur::RUBRIQUE,
                                     MsgEchecsMoteur::CELLULES_GROSSIERES)),
                  c.dit);
        ASSERT_TRUE(ArreteSimulation(m_gamme.get(), DELAI));
    }
}

TEST_F(SimulationZb, ASlotRemovesItsExactVolume)
{
    // A 10 mm flat cutter plunged 2 mm into the stock and moved 20 mm: a slot of 20 x 10
    // with two half discs, 2 mm deep.
    PlanUnProgramme("rainure.iso", "N10 G21 G90 G17\nN20 T1 M6\nN30 S3000 M3\nN40 G0 X10 Y10 Z5\nN50 G1 Z-2 F200\n"
                                   "N60 G1 X30 F600\nN70 G0 Z50\nN80 M30\n");
    NCIterateurSimuZb& zb = Simule("essai.ovn");
    const double exact = 2.0 * (10.0 * 20.0 + M_PI * 25.0);
    EXPECT_NEAR(zb.GetVolumeEnleve(), exact, 0.005 * exact);
    EXPECT_NEAR(zb.GetVolumeInitial() - zb.VolumeGrille(0, 0), exact, 0.005 * exact);
}

TEST_F(SimulationZb, OnTheMillALatheToolRemovesNothing)
{
    // The lathe's insert as tool 7 of the mill's library: on the mill the part does not turn,
    // so the insert's moves through the block leave it whole; the cutter's same moves cut.
    std::string tour = Lit("Outils/tournage.lib");
    const size_t debut = tour.find("[element general]");
    std::string insert = tour.substr(debut, tour.find("[element general]", debut + 1) - debut);
    insert.replace(insert.find("num = 1"), 7, "num = 7");
    Ecrit("Outils/fraisage.lib", Lit("Outils/fraisage.lib") + "\n" + insert);
    const struct {
        int outil;
        bool coupe;
    } cas[] = {{7, false}, {1, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.outil);
        PlanUnProgramme("tour.iso", "N10 G21 G90 G17\nN20 T" + std::to_string(c.outil) +
                                        " M6\nN30 S1000 M3\nN40 G0 X10 Y25 Z10\nN50 G1 Z-5 F200\nN60 G1 X60\n"
                                        "N70 G0 Z50\nN80 M30\n");
        NCIterateurSimuZb& zb = Simule("essai.ovn");
        EXPECT_EQ(zb.GetVolumeEnleve() > 1.0, c.coupe) << zb.GetVolumeEnleve();
        EXPECT_NEAR(zb.GetVolumeInitial() - zb.VolumeGrille(0, 0), zb.GetVolumeEnleve(), 1e-6 * 48000.0);
        ASSERT_TRUE(ArreteSimulation(m_gamme.get(), DELAI));
    }
}

namespace {

class AlertesZb : public SimulationZb {
protected:
    void Configure(NCGammeSelection& g) override
    {
        g.GetAlerteParam()->SetRapide(true);
        g.GetAlerteParam()->SetBroche(true);
    }
};

} // namespace

TEST_F(AlertesZb, CuttingInRapidIsAnAlertWithItsBlock)
{
    // After the plunge to Z-2 at (0, 0), a rapid move across the stock, then feed again.
    ModifiePoche("N60 G1 X0 Y0", "N65 G0 X20\nN66 G1 X20");
    NCIterateurSimuZb& zb = Simule("fraiseuse3.ovn");
    EXPECT_EQ(TypesAlertes(zb), std::vector<int>{2});
    ASSERT_EQ(zb.GetAlertes().GetNombre(), 1u);
    EXPECT_EQ(zb.GetAlertes().Element(0)->m_nProgramme, 1);
    EXPECT_TRUE(Journal("N65 " + GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::RAPIDE_MATIERE, 0)));
}

TEST_F(AlertesZb, CuttingWithTheSpindleStoppedIsAnAlert)
{
    ModifiePoche("N60 G1 X0 Y0", "N65 M5");
    NCIterateurSimuZb& zb = Simule("fraiseuse3.ovn");
    const std::vector<int> types = TypesAlertes(zb);
    ASSERT_FALSE(types.empty());
    for (int t : types) EXPECT_EQ(t, 1);
    EXPECT_TRUE(Journal(GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::BROCHE_ARRETEE, 0)));
}

TEST_F(AlertesZb, ARetractInRapidIsNoAlert)
{
    // The sample's rapid moves leave along the tool axis or run above the stock.
    NCIterateurSimuZb& zb = Simule("fraiseuse3.ovn");
    EXPECT_EQ(zb.GetAlertes().GetNombre(), 0u);
    EXPECT_TRUE(m_cadre.GetJournal().empty());
}

TEST_F(AlertesZb, TheFiveAxisHeadTableMillCutsWithItsTiltedTool)
{
    // The sample five-axis plan: its RTCP moves run the tool tip 2 mm under the block's top,
    // tilted, from (52, 10) towards (32.5, 30), leaving the block at its edge y 20; a 10 mm
    // groove of about 180 mm2, the tilted flank cutting some more. The approach and the
    // retract stay clear of the block: no alert.
    NCIterateurSimuZb& zb = Simule("fraiseuse5.ovn");
    ASSERT_NE(zb.GetVolumes(), nullptr);
    ASSERT_NE(zb.GetVolumes()->GetEnleves(), nullptr);
    EXPECT_GT(zb.GetVolumeEnleve(), 300.0);
    EXPECT_LT(zb.GetVolumeEnleve(), 600.0);
    EXPECT_NEAR(zb.GetVolumeInitial() - zb.VolumeGrille(0, 0), zb.GetVolumeEnleve(), 1e-6 * 48000.0);
    EXPECT_EQ(zb.GetAlertes().GetNombre(), 0u);
}

TEST_F(AlertesZb, TheSampleLoaderPlanCutsItsGrooveOnce)
{
    // Channel 0 runs a 10 mm cutter 1 mm deep around the 40 x 30 rectangle from (0, 0) once
    // the loader (channel 1) is in; the band beyond the block's edge at y 30 is not cut. Both
    // channels place the block and the vice at the same place: no object moved.
    NCIterateurSimuZb& zb = Simule("fraiseuse3_chargeur.ovn");
    const double bande = (50.0 * 40.0 - (4.0 - M_PI) * 25.0) - 30.0 * 20.0;
    const double horsBrut = 50.0 * 5.0 - 2.0 * (25.0 - M_PI * 25.0 / 4.0);
    const double exact = bande - horsBrut;
    EXPECT_NEAR(zb.GetVolumeEnleve(), exact, 0.005 * exact);
    EXPECT_EQ(zb.GetAlertes().GetNombre(), 0u);
    EXPECT_TRUE(m_cadre.GetJournal().empty());
}

TEST_F(SimulationZb, ACollisionOfTheToolWithTheViceIsReportedOncePerPlace)
{
    // At Z-5 the cutter runs into the vice's jaw (y -30 to -10), along it on an arc of many
    // steps, then out of it.
    PlanUnProgramme("mors.iso", "N10 G21 G90 G17\nN20 T1 M6\nN30 S3000 M3\nN40 G0 X20 Y-50 Z5\nN50 G1 Z-5 F200\n"
                                "N60 G1 Y-20 F600\nN70 G2 X30 Y-20 R5\nN80 G1 Y-50\nN90 G0 Z50\nN100 M30\n");
    NCGammeSelection& g = PrepareGamme("essai.ovn", NCGammeSimulation::SIMULATION_DYNAMIQUE);
    g.GetGammeSimulation()->SetCollision(1);
    NCReserveParam* reserve = g.GetReserveParam();
    for (int i = 0; i < NCReserveParam::NOMBRE; ++i)
        for (int j = 0; j < NCReserveParam::NOMBRE; ++j) reserve->SetPaire(i, j, 0);
    reserve->SetPaire(NCReserveParam::OUTIL, NCReserveParam::BRIDE, 1);
    NCSimuThread* t = Lance();
    ASSERT_TRUE(AttendQue([t] { return t->IsFini() || t->IsEnFin(); }));
    m_cadre.Sert(0);
    auto* d = dynamic_cast<NCIterateurSimuDynamic*>(t->GetIterateur());
    ASSERT_NE(d, nullptr);
    std::vector<int> lignes;
    for (UINT i = 0; i < d->GetCollisions().GetNombre(); ++i) lignes.push_back(d->GetCollisions().Element(i)->m_nLigne);
    // The entry, the arc of many steps and the exit are journaled once each; the table holds
    // the pair once, at its last place.
    EXPECT_EQ(lignes, std::vector<int>{7});
    const std::vector<std::string> journal = m_cadre.GetJournal();
    ASSERT_EQ(journal.size(), 3u);
    for (const std::string& l : journal)
        EXPECT_NE(l.find(GetMessage(13, MsgCollisions::GROUPE, MsgCollisions::A, 0).c_str()), std::string::npos) << l;
}

namespace {

// Every entry of every grid of a run, and its removed volumes per tool and program.
struct Empreinte {
    std::vector<std::tuple<int, int, int, uint32_t, int, float>> entrees;
    std::vector<std::tuple<int, int, double>> volumes;
    double enleve = 0.0;
    long long enLot = 0;
};

class LotsZb : public SimulationZb {
protected:
    // The plan run by the engine alone, as the thread's loop drives it, its moves cut by
    // that many threads together (0: one by one).
    Empreinte Execute(NCGammeSelection& g, int fils)
    {
        auto m = std::make_unique<NCIterateurSimuZb>(&g, nullptr);
        m->SetAffichageParam(g.GetAffichageParam());
        m->SetAlerteParam(g.GetAlerteParam());
        m->SetArretParam(g.GetArretParam());
        m->SetFilsCoupe(fils);
        m->InitIndices(g.GetListeRecordsCourante());
        EXPECT_TRUE(m->Initialise());
        NCEtatPas pas(g.GetAffichageParam());
        while (!m->IsFini()) {
            m->Pas(pas);
            if (pas.IsAffichageDu()) {
                m->MetAJourAffichage();
                pas.RAZ();
            }
        }
        m->BilanVolumes();
        Empreinte e;
        for (int s = 0; s < m->GetNombreSessions(); ++s)
            for (int c = 0; c < int(m->GetCorrespondances().size()); ++c) {
                const ZBGrilleTuiles* grille = m->GetSession(s).GetGrille(c);
                for (int t = 0; grille->tuiles && t < grille->tuilesX * grille->tuilesY; ++t) {
                    const ZBTuile& tuile = grille->tuiles[t];
                    for (int p = 0; tuile.tetes && p < tuile.w * tuile.h; ++p)
                        for (int i = tuile.tetes[p]; i >= 0; i = tuile.entrees[i].suivant) {
                            const ZBEntree& z = tuile.entrees[i];
                            e.entrees.emplace_back(c, t, p, z.identifiant, z.ombre, z.profondeur);
                        }
                }
            }
        NCLiRemovedVolume* v = m->GetVolumes()->GetEnleves();
        for (UINT i = 0; v && i < v->GetNombre(); ++i)
            e.volumes.emplace_back(v->Element(i)->numero, v->Element(i)->programme, v->Element(i)->volume);
        e.enleve = m->GetVolumeEnleve();
        e.enLot = m->GetMouvementsEnLot();
        return e;
    }
};

} // namespace

TEST_F(LotsZb, MovesCutTogetherLeaveTheGridsAndVolumesOfMovesCutOneByOne)
{
    for (const char* plan : {"fraiseuse3.ovn", "fraiseuse5.ovn"}) {
        NCGammeSelection& g = PrepareGamme(plan, NCGammeSimulation::SIMULATION_ZBUFFER);
        g.GetAffichageParam()->SetCalculVolume(true);
        const Empreinte un = Execute(g, 0);
        EXPECT_EQ(un.enLot, 0) << plan;
        EXPECT_FALSE(un.entrees.empty()) << plan;
        for (int fils : {1, 3}) {
            const Empreinte lot = Execute(g, fils);
            EXPECT_GT(lot.enLot, 10) << plan << ": the program's moves at feed wait for each other";
            EXPECT_TRUE(lot.entrees == un.entrees) << plan << " with " << fils << " threads";
            EXPECT_EQ(lot.volumes, un.volumes) << plan;
            EXPECT_EQ(lot.enleve, un.enleve) << plan;
        }
        m_gamme.reset();
    }
}
