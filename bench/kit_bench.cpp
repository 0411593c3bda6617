// The kit's depth grids on one cut job: a 100 x 100 x 30 mm block, a pocket of 10,000 moves
// of a 10 mm ball cutter (five levels 2 mm apart, zig-zag passes 2 mm apart over 80 x 80 mm,
// 1.6 mm moves). The cut rate, the memory of the grids and the removed volume against the
// exact volume the path sweeps out of the stock on the rays along Z are measured at 0.1 and
// 0.05 mm cells, then the time to mesh the machined block. The Z-buffer kernel cuts the same
// program on its one grid for comparison. A last case sizes a 200 x 200 x 100 mm stock at
// 0.1 mm and reports the memory its three grids take.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <cmath>
#include <thread>
#include <vector>

#include "bench/PocheEssai.h"
#include "engines/kit/dexel/NCKitDexel.h"
#include "engines/kit/dexel/NCMaillageDexel.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/sweep/ZBBalayage.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"
#include "engines/zbuffer/tiles/ZBFacettes.h"
#include "engines/zbuffer/tooltable/ZBTableOutils.h"

namespace {

using poche::Compteurs;
using poche::kHaut;
using poche::kRayon;
using poche::Poche;
using poche::Point;
using poche::VolumeExact;

// The kit: a box stock in a Visicut session, the ball cutter moved by linear cuts.
void BM_PocheKit(benchmark::State& state)
{
    const double cellule = double(state.range(0)) / 1000.0;
    const std::vector<Point> chemin = Poche();
    const double exact = VolumeExact(chemin, cellule);
    double retire = 0.0, memoire = 0.0, maillage = 0.0, triangles = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        NCKitDexel kit;
        kit.LiControlSet(LI_CONTROL_VI_CELLULE, LtDonnee::Reel(cellule));
        LtBornes b;
        const float v[6] = {0, 100, 0, 100, 0, float(kHaut)};
        std::copy(v, v + 6, b.v);
        LtPrimitive brut = kit.LiPrimitiveCreateBoxSolid(b, LI_SOLIDE_BRUT);
        kit.LiMachiningSessionCreate(kit.LiPrimitiveReferenceCreate(brut), 1);
        LtPrimitive outil = kit.LiPrimitiveCreateBallEndTool(30, kRayon);
        kit.LiViSolidSetFacetTolerance(outil, 0.01);
        kit.LiViToolSelect(outil, 1);
        kit.LiViSolidPairSetInteractType(outil, brut, LI_INTERACTION_COUPE);
        kit.LiViToolSetPosition(outil, LtPoint{chemin[0].x, chemin[0].y, chemin[0].z});
        state.ResumeTiming();
        for (size_t i = 1; i < chemin.size(); ++i) {
            kit.LiCutNumberSet(uint32_t(i));
            kit.LiViToolDoLinearCut(outil, LtPoint{chemin[i].x, chemin[i].y, chemin[i].z});
        }
        state.PauseTiming();
        kit.LiViSolidGetRemovedVolume(brut, retire);
        memoire = double(kit.Primitive(brut)->dexel->Memoire());
        const auto debut = std::chrono::steady_clock::now();
        NCMaillageBloc m;
        kit.Primitive(brut)->Maillage(m);
        maillage = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        triangles = double(m.NombreTriangles());
        state.ResumeTiming();
    }
    Compteurs(state, double(chemin.size() - 1), retire, exact, memoire);
    state.counters["mesh_s"] = maillage;
    state.counters["mesh_triangles"] = triangles;
}
BENCHMARK(BM_PocheKit)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(1);

// The Z-buffer kernel on the same moves, on its grid along Z alone.
void BM_PocheZB(benchmark::State& state)
{
    const double cellule = double(state.range(0)) / 1000.0;
    const std::vector<Point> chemin = Poche();
    const double exact = VolumeExact(chemin, cellule);
    const auto k = std::make_unique<ZBEtatNoyau>();
    ZBDemarreNoyau(*k, nullptr);
    double retire = 0.0, memoire = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        ZBGrilleTuiles* g = &k->ZBGrilles[0];
        ZBFacettes boite;
        for (int i = 0; i < 8; ++i)
            boite.sommets.insert(boite.sommets.end(),
                                 {(i & 1) ? 100.0f : 0.0f, (i & 2) ? 100.0f : 0.0f, (i & 4) ? float(kHaut) : 0.0f});
        boite.facettes = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        static const float identite[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        ZBConstruitGrilleFacettes(*k, g, nullptr, identite, float(1.0 / cellule), boite, 1, 0, 0);
        const double avant = ZBVolumeGrille(g);
        ZBOutilBalaye outil;
        ZBInitOutilBalaye(&outil);
        ZBPointProfil points[256];
        int genre = 0;
        const int n = ZBProfilFraiseStandard(float(kRayon), float(kRayon), 30.0f, 0.01f, points, 256, &genre);
        ZBFixeProfil(&outil, points, n);
        outil.genre = genre;
        ZBDefinitFraise(*k, 0, 30.0f, float(kRayon), float(kRayon));
        ZBPrepareOutilBalaye(*k, 0, 0.01f, &outil, 1);
        ZBPlageModifiee plage;
        ZBPlageVide(g, &plage);
        state.ResumeTiming();
        for (size_t i = 1; i < chemin.size(); ++i) {
            const float debut[6] = {float(chemin[i - 1].x), float(chemin[i - 1].y), float(chemin[i - 1].z), 0, 0, 1};
            const float fin[6] = {float(chemin[i].x), float(chemin[i].y), float(chemin[i].z), 0, 0, 1};
            if (ZBBalaieOutil(&outil, g, fin, debut)) ZBCoupeGrille(*k, g, uint32_t(i), &outil, &plage);
        }
        state.PauseTiming();
        retire = avant - ZBVolumeGrille(g);
        memoire = poche::MemoireGrille(*g);
        ZBLibereOutilBalaye(&outil);
        ZBReinitTuiles(*k, g);
        state.ResumeTiming();
    }
    ZBFinNoyau(*k);
    Compteurs(state, double(chemin.size() - 1), retire, exact, memoire);
}
BENCHMARK(BM_PocheZB)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(1);

// The three grids of a 200 x 200 x 100 mm stock at 0.1 mm.
void BM_GrandBrut(benchmark::State& state)
{
    double memoire = 0.0;
    for (auto _ : state) {
        NCKitDexel kit;
        kit.LiControlSet(LI_CONTROL_VI_CELLULE, LtDonnee::Reel(0.1));
        LtBornes b;
        const float v[6] = {0, 200, 0, 200, 0, 100};
        std::copy(v, v + 6, b.v);
        LtPrimitive brut = kit.LiPrimitiveCreateBoxSolid(b, LI_SOLIDE_BRUT);
        kit.LiMachiningSessionCreate(kit.LiPrimitiveReferenceCreate(brut), 1);
        memoire = double(kit.Primitive(brut)->dexel->Memoire());
        state.counters["cell_mm"] = kit.Primitive(brut)->dexel->Reseau().cellule;
    }
    state.counters["memory_MB"] = memoire / (1024.0 * 1024.0);
}
BENCHMARK(BM_GrandBrut)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
