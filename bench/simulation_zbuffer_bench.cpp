// A finishing program of about 100,000 moves simulated on the sample three-axis mill with the
// Z-buffer engine: the kernel's finishing case (a 10 mm ball over a 200 x 200 mm block at
// 0.1 mm cells, zig-zag passes 0.5 mm apart of 0.85 mm moves over a wavy surface), now as an
// NC program recalculated into records and replayed through the display steps and the
// engine. Beside it, the kernel alone cutting the same moves, so that the driver's own cost
// shows: records, states, tool frames, alerts and the removed-volume bookkeeping.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/InstallationBench.h"
#include "engines/simulation/NCCadreSansFenetre.h"
#include "engines/simulation/NCEtatPas.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/simulation/PiloteSimulation.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/sweep/ZBBalayage.h"
#include "engines/zbuffer/sweep/ZBCoupeLot.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"
#include "engines/zbuffer/tiles/ZBFacettes.h"
#include "engines/zbuffer/tooltable/ZBTableOutils.h"
#include "machine/records/ListeRecords.h"
#include "plan/elements/NCGammeSimulation.h"
#include "scene/gl/CGL.h"
#include "scene/settings/NCAffichageParam.h"

namespace {

constexpr float kCote = 200.0f, kHaut = 50.0f, kRayon = 5.0f;
constexpr int kPasses = 400, kMouvements = 250;

float Surface(float x, float y)
{
    return 45.0f + 2.0f * std::sin(6.2831853f * x / 80.0f) * std::cos(6.2831853f * y / 120.0f);
}

// The tool tip of every position of the path, in order.
std::vector<float> Chemin()
{
    std::vector<float> points;
    const float pasY = kCote / float(kPasses);
    const float x0 = -(kRayon + 1.0f), x1 = kCote + kRayon + 1.0f;
    for (int p = 0; p < kPasses; ++p) {
        const float y = (float(p) + 0.5f) * pasY;
        for (int i = 0; i <= kMouvements; ++i) {
            const float t = float(i) / float(kMouvements);
            const float x = (p % 2 == 0) ? x0 + t * (x1 - x0) : x1 - t * (x1 - x0);
            points.insert(points.end(), {x, y, Surface(x, y)});
        }
    }
    return points;
}

// The installation copied into a fresh folder with the block, a 10 mm ball as tool 2, the
// program and its plan; the plan recalculated once. Null when the installation cannot start.
NCGammeSelection* Gamme()
{
    static std::unique_ptr<NCGammeSelection> gamme = []() -> std::unique_ptr<NCGammeSelection> {
        static const bench::Installation installation("simzb_bench");
        const bench::fs::path demo = installation.Demo();
        if (demo.empty()) return nullptr;
        bench::EcritBrutEtBille(demo, "dalle200.rgh", "0.000000 0.000000 0.000000", "200.000000 200.000000 50.000000",
                                "finition.lib");
        {
            std::ofstream f(demo / "ISO/finition.iso", std::ios::binary);
            f << "(FINITION BILLE 10)\nG21 G90 G17 G94\nT2 M6\nS8000 M3\nG0 X-6 Y0.25 Z60\n";
            const std::vector<float> c = Chemin();
            char ligne[96];
            for (size_t i = 0; i < c.size(); i += 3) {
                std::snprintf(ligne, sizeof ligne, "G1 X%.3f Y%.3f Z%.3f%s\n", c[i], c[i + 1], c[i + 2],
                              i == 0 ? " F3000" : "");
                f << ligne;
            }
            f << "G0 Z60\nM5\nM30\n";
        }
        bench::EcritPlan(demo, "finition.ovn", "finition.lib", "dalle200.rgh", "finition.iso");
        return bench::Gamme(demo, "finition.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
    }();
    return gamme.get();
}

// The view of the runs: 5 pixels per mm, two cells per pixel (0.1 mm cells as the kernel's case).
CGL& Vue()
{
    static CGL vue;
    vue.SetTaille(2000, 2000);
    vue.SetEtendueVue(kCote);
    return vue;
}

double Mouvements() { return double(kPasses) * double(kMouvements + 1) - 1.0; }

void Compteurs(benchmark::State& state, double enleve)
{
    state.counters["moves"] = Mouvements();
    state.counters["moves_per_s"] =
        benchmark::Counter(Mouvements() * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["removed_mm3"] = enleve;
}

// Threads of the batch cuts: the machine's, at most 8.
int FilsLot() { return std::min(8, int(std::max(1u, std::thread::hardware_concurrency()))); }

// Records, display steps and the engine, driven as the thread's loop drives them (without the
// thread's messages); the first argument switches the removed-volume bookkeeping on, the
// second gives the threads that cut runs of moves together (0: each move in its own step, -1:
// the machine's).
void BM_SimulationZBuffer(benchmark::State& state)
{
    NCGammeSelection* g = Gamme();
    if (!g) {
        state.SkipWithError("the installation cannot start");
        return;
    }
    g->GetAffichageParam()->SetCalculVolume(state.range(0) != 0);
    double enleve = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto moteur = std::make_unique<NCIterateurSimuZb>(g, &Vue());
        moteur->SetFilsCoupe(state.range(1) < 0 ? FilsLot() : int(state.range(1)));
        moteur->SetAffichageParam(g->GetAffichageParam());
        moteur->SetAlerteParam(g->GetAlerteParam());
        moteur->SetArretParam(g->GetArretParam());
        moteur->InitIndices(g->GetListeRecordsCourante());
        moteur->Initialise();
        NCEtatPas pas(g->GetAffichageParam());
        state.ResumeTiming();
        while (!moteur->IsFini()) {
            moteur->Pas(pas);
            if (pas.IsAffichageDu()) {
                moteur->MetAJourAffichage();
                pas.RAZ();
            }
        }
        moteur->BilanVolumes();
        state.PauseTiming();
        enleve = state.range(0) ? moteur->GetVolumeEnleve() : moteur->GetVolumeInitial() - moteur->VolumeGrille(0, 0);
        moteur.reset();
        state.ResumeTiming();
    }
    Compteurs(state, enleve);
}
BENCHMARK(BM_SimulationZBuffer)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, -1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// The whole batch run on the simulation thread with the window-free frame: the engine's
// start (grids from the stock's facets, tools) and every message of the run included.
void BM_SimulationZBufferThread(benchmark::State& state)
{
    NCGammeSelection* g = Gamme();
    if (!g) {
        state.SkipWithError("the installation cannot start");
        return;
    }
    g->GetAffichageParam()->SetCalculVolume(true);
    for (auto _ : state) {
        NCCadreSansFenetre cadre(g);
        if (!SimuleGammeBatch(g, &cadre, &Vue(), 600000)) state.SkipWithError("the run did not end");
    }
    Compteurs(state, 0.0);
}
BENCHMARK(BM_SimulationZBufferThread)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The kernel alone: the same block and ball, the same moves, cut one after the other
// (argument 0), or in batches of 2,048 on that many threads (-1: the machine's).
void BM_NoyauSeul(benchmark::State& state)
{
    const std::vector<float> c = Chemin();
    double enleve = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto k = std::make_unique<ZBEtatNoyau>();
        ZBDemarreNoyau(*k, nullptr);
        ZBGrilleTuiles* g = &k->ZBGrilles[0];
        ZBFacettes boite;
        for (int i = 0; i < 8; ++i)
            boite.sommets.insert(boite.sommets.end(),
                                 {(i & 1) ? kCote : 0.0f, (i & 2) ? kCote : 0.0f, (i & 4) ? kHaut : 0.0f});
        boite.facettes = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        static const float identite[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        ZBConstruitGrilleFacettes(*k, g, nullptr, identite, 10.0f, boite, 1, 0, 0);
        const double avant = ZBVolumeGrille(g);
        ZBOutilBalaye outil;
        ZBInitOutilBalaye(&outil);
        ZBPointProfil points[256];
        int genre = 0;
        const int n = ZBProfilFraiseStandard(kRayon, kRayon, 30.0f, 0.1f, points, 256, &genre);
        ZBFixeProfil(&outil, points, n);
        outil.genre = genre;
        ZBDefinitFraise(*k, 0, 30.0f, kRayon, kRayon);
        ZBPrepareOutilBalaye(*k, 0, 0.1f, &outil, 1);
        ZBPlageModifiee plage;
        ZBPlageVide(g, &plage);
        const int fils = state.range(0) < 0 ? FilsLot() : int(state.range(0));
        std::vector<ZBMouvementLot> lot;
        state.ResumeTiming();
        for (size_t i = 0; i + 5 < c.size(); i += 3) {
            const float debut[6] = {c[i], c[i + 1], c[i + 2], 0, 0, 1};
            const float fin[6] = {c[i + 3], c[i + 4], c[i + 5], 0, 0, 1};
            if (fils == 0) {
                if (ZBBalaieOutil(&outil, g, fin, debut)) ZBCoupeGrille(*k, g, uint32_t(i / 3 + 1), &outil, &plage);
                continue;
            }
            ZBMouvementLot m;
            std::copy(debut, debut + 6, m.debut);
            std::copy(fin, fin + 6, m.fin);
            m.identifiant = uint32_t(i / 3 + 1);
            lot.push_back(m);
            if (lot.size() == 2048 || i + 8 >= c.size()) {
                ZBCoupeLot(*k, g, &outil, lot.data(), int(lot.size()), fils, &plage, nullptr);
                lot.clear();
            }
        }
        state.PauseTiming();
        enleve = avant - ZBVolumeGrille(g);
        ZBLibereOutilBalaye(&outil);
        state.ResumeTiming();
    }
    Compteurs(state, enleve);
}
BENCHMARK(BM_NoyauSeul)->Arg(0)->Arg(1)->Arg(-1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
