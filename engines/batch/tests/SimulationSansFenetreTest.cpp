// A plan simulated without a window as the batch and the developer program simulate it: an
// engine that reports an error is no simulated plan, a run that keeps advancing is not cut by
// its delay, and the caller gets control back only once the run's thread has ended.
#include "engines/simulation/tests/SimulationEssai.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engines/batch/SimulationSansFenetre.h"
#include "engines/kit/MWFuncsLib.h"
#include "engines/kit/dexel/NCKitDexel.h"
#include "engines/simulation/MessagesSimulation.h"
#include "scene/settings/NCAffichageParam.h"
#include "services/messages/CMessage.h"
#include "engines/zbuffer/tiles/ZBTuile.h"

namespace {

// Every closed-form cut of this program checks the ceilings of each tile it trusts.
[[maybe_unused]] const bool controle = (ZBControlePlafonds = true);

using namespace std::chrono_literals;

// The window-free frame with something done to the run as each position message comes: the
// thread waits for it, as it would for a view being drawn.
class CadreAction : public NCCadreSansFenetre {
public:
    using NCCadreSansFenetre::NCCadreSansFenetre;
    std::function<void(int)> action; // the number of the position message
    std::function<void(UINT)> vu;    // every message, as it is posted
    std::atomic<int> postes{0};

    void PosteMessage(UINT message, WPARAM w, LPARAM l) override
    {
        ++postes;
        if (vu) vu(message);
        if (message == MSG_SIMU_POSITION && action) action(m_nPositions++);
        NCCadreSansFenetre::PosteMessage(message, w, l);
    }

private:
    int m_nPositions = 0;
};

class SimulationSansFenetreTest : public SimulationEssai {
protected:
    void TearDown() override
    {
        GetMWFuncsLib().Kit().LiControlSet(LI_CONTROL_VI_MEMOIRE, LtDonnee::Reel(0));
        SimulationEssai::TearDown();
    }
};

TEST_F(SimulationSansFenetreTest, AnEngineThatFailsMidRunIsNoSimulatedPlan)
{
    // The solid kit's budget falls below what its stock holds after the first refresh. A run
    // without a window meshes the machined stock only for the clash check, which is on: the
    // next mesh is refused and the engine stops with that error.
    NCGammeSelection& g = PrepareGamme("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_KIT);
    g.GetGammeSimulation()->SetCollision(1);
    CadreAction cadre(&g);
    cadre.action = [](int n) {
        if (n == 1) GetMWFuncsLib().Kit().LiControlSet(LI_CONTROL_VI_MEMOIRE, LtDonnee::Reel(0.01));
    };
    BilanSimulation bilan;
    EXPECT_FALSE(SimuleSansFenetre(g, cadre, ReglagesSimulationSansFenetre(), bilan));
    EXPECT_FALSE(bilan.reussi);
    EXPECT_EQ(bilan.erreur.Find(GetMessage(3, 23, 0, 3)), 0) << bilan.erreur.c_str();
    EXPECT_EQ(GetThreadSimulation(&g), nullptr);
}

TEST_F(SimulationSansFenetreTest, ARunThatKeepsAdvancingIsNotCutByItsDelay)
{
    // 1,500 blocks, each display step held by the frame: the run takes longer than its delay,
    // which only bounds how long it may go without reaching a further record. A first run,
    // not held, measures on this machine how long the run takes to reach its first record and
    // the longest stretch between two or to its end (the delay is thrice that, at least 1 s),
    // and the most display steps in such a stretch (held together, they take half the delay), so the
    // verdict does not depend on the machine's speed.
    std::string programme = "N10 G21 G90 G17 G94\nN20 T1 M6\nN30 S3000 M3\nN40 G0 X0 Y0 Z5\nN50 G1 Z-1 F200\n";
    for (int i = 0; i < 1500; ++i)
        programme += "X" + std::to_string(i % 40) + " Y" + std::to_string(i % 2) + " F2000\n";
    programme += "G0 Z50\nM5\nM30\n";
    PlanUnProgramme("long.iso", programme);
    using Horloge = std::chrono::steady_clock;
    using std::chrono::milliseconds;
    milliseconds ecart{0};
    int etapes = 0, entre = 0, entreMax = 0;
    {
        NCGammeSelection& g = PrepareGamme("essai.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
        CadreAction cadre(&g);
        Horloge::time_point avant = Horloge::now();
        cadre.vu = [&](UINT message) {
            // A further record, or the end of the run.
            if (message != MSG_SIMU_PROGRES_POSITION && message != MSG_SIMU_FIN) return;
            const Horloge::time_point maintenant = Horloge::now();
            ecart = std::max(ecart, std::chrono::duration_cast<milliseconds>(maintenant - avant));
            avant = maintenant;
            entreMax = std::max(entreMax, entre);
            entre = 0;
        };
        cadre.action = [&](int) {
            ++etapes;
            ++entre;
        };
        BilanSimulation bilan;
        ASSERT_TRUE(SimuleSansFenetre(g, cadre, ReglagesSimulationSansFenetre(), bilan)) << bilan.erreur.c_str();
    }
    entreMax = std::max(entreMax, 1);
    ASSERT_GE(etapes, 4 * entreMax);
    const milliseconds delai = std::max(milliseconds(1000), 3 * ecart);
    // The same plan again from its start.
    NCGammeSelection& g = PrepareGamme("essai.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
    CadreAction cadre(&g);
    // Twice the delay over the whole run: at most half of it between two records.
    const auto pause = std::chrono::duration_cast<std::chrono::microseconds>(2 * delai) / etapes;
    cadre.action = [pause](int) { std::this_thread::sleep_for(pause); };
    ReglagesSimulationSansFenetre reglages;
    reglages.delai = DWORD(delai.count());
    const Horloge::time_point debut = Horloge::now();
    BilanSimulation bilan;
    EXPECT_TRUE(SimuleSansFenetre(g, cadre, reglages, bilan)) << bilan.erreur.c_str();
    EXPECT_GT(Horloge::now() - debut, delai);
    EXPECT_GT(bilan.volume, 0.0);
}

TEST_F(SimulationSansFenetreTest, TheCallerGetsControlBackOnlyOnceTheRunsThreadEnded)
{
    // Each display step takes 300 ms in the frame; the run may not stall for 1 ms nor take
    // 1 ms to stop: the thread, still in the frame, is waited for to its end.
    NCGammeSelection& g = PrepareGamme("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
    CadreAction cadre(&g);
    cadre.action = [](int) { std::this_thread::sleep_for(300ms); };
    ReglagesSimulationSansFenetre reglages;
    reglages.delai = 1;
    reglages.delaiArret = 1;
    BilanSimulation bilan;
    EXPECT_FALSE(SimuleSansFenetre(g, cadre, reglages, bilan));
    EXPECT_NE(bilan.erreur.Find("no further record"), -1) << bilan.erreur.c_str();
    EXPECT_EQ(GetThreadSimulation(&g), nullptr);
    const int postes = cadre.postes;
    std::this_thread::sleep_for(400ms);
    EXPECT_EQ(cadre.postes, postes);
}

TEST_F(SimulationSansFenetreTest, ARunAskedToStopLeavesAThreadThatDoesNotStop)
{
    // The thread hangs in the frame at its second display step. Asked to stop, the run waits
    // for it a moment and hands control back, the thread said left running (the batch's wait
    // for it ignored the signal that asked the run to stop). Once let go, it stops as usual.
    NCGammeSelection& g = PrepareGamme("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
    CadreAction cadre(&g);
    std::atomic<bool> bloque{false}, libere{false};
    cadre.action = [&](int n) {
        if (n != 1) return;
        bloque = true;
        while (!libere) std::this_thread::sleep_for(5ms);
    };
    ReglagesSimulationSansFenetre reglages;
    reglages.delaiArret = 200;
    reglages.laisseSurInterruption = true;
    reglages.interruption = [&] { return bool(bloque); };
    const auto debut = std::chrono::steady_clock::now();
    // The thread is let go after 15 s whatever happens, so a run that waits for it ends.
    std::thread garde([&] {
        while (!libere && std::chrono::steady_clock::now() - debut < 15s) std::this_thread::sleep_for(10ms);
        libere = true;
    });
    BilanSimulation bilan;
    EXPECT_FALSE(SimuleSansFenetre(g, cadre, reglages, bilan));
    EXPECT_LT(std::chrono::steady_clock::now() - debut, 10s);
    EXPECT_TRUE(bilan.threadLaisse);
    EXPECT_NE(bilan.erreur.Find("interrupted"), -1) << bilan.erreur.c_str();
    EXPECT_NE(GetThreadSimulation(&g), nullptr);
    libere = true;
    garde.join();
    EXPECT_TRUE(ArreteSimulation(&g, 20000));
    EXPECT_EQ(GetThreadSimulation(&g), nullptr);
}

TEST_F(SimulationSansFenetreTest, AKitRunWithoutAWindowMeshesNoStockWhateverItsDisplaySays)
{
    // Nothing shows the kit's display without a window: a plan whose display says "none" ends
    // as one that says "every block" does, its stock left unmeshed and the same volume removed
    // (it used to mesh the whole stock at its last step).
    double volumes[2] = {0.0, 0.0};
    const unsigned modes[2] = {NCAffichageParam::MODE_AUCUN, NCAffichageParam::MODE_BLOCS};
    for (int i = 0; i < 2; ++i) {
        NCGammeSelection& g = PrepareGamme("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_KIT);
        g.GetAffichageParam()->SetType(modes[i]);
        g.GetAffichageParam()->SetBloc(1);
        g.GetAffichageParam()->SetCalculVolume(true);
        CadreAction cadre(&g);
        ReglagesSimulationSansFenetre reglages;
        size_t maillages = 1;
        reglages.fin = [&](NCIterateurSimu&) {
            const NCPrimitiveDexel* brut = static_cast<NCKitDexel&>(KitDexel()).Primitive(GetMWFuncsLib().GetBrut(0));
            ASSERT_NE(brut, nullptr);
            maillages = brut->maillages.size();
        };
        BilanSimulation bilan;
        ASSERT_TRUE(SimuleSansFenetre(g, cadre, reglages, bilan)) << bilan.erreur.c_str();
        EXPECT_EQ(maillages, 0u) << "display mode " << modes[i];
        volumes[i] = bilan.volume;
    }
    EXPECT_GT(volumes[0], 1000.0);
    EXPECT_EQ(volumes[0], volumes[1]);
}

} // namespace
