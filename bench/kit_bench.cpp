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

#include "engines/kit/dexel/NCKitDexel.h"
#include "engines/kit/dexel/NCMaillageDexel.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/sweep/ZBBalayage.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"
#include "engines/zbuffer/tiles/ZBFacettes.h"
#include "engines/zbuffer/tooltable/ZBTableOutils.h"

namespace {

constexpr double kRayon = 5.0;
constexpr double kHaut = 30.0;

struct Point {
    double x, y, z;
};

// The tip positions of the pocket, the first one above the stock.
std::vector<Point> Poche()
{
    std::vector<Point> p;
    p.push_back({10, 10, kHaut + 5});
    for (int niveau = 0; niveau < 5; ++niveau) {
        const double z = kHaut - 2.0 * (niveau + 1);
        for (int passe = 0; passe < 40; ++passe) {
            const double y = 10.0 + 2.0 * passe + 1.0;
            for (int i = 0; i < 50; ++i) {
                const double t = double(i + 1) / 50.0;
                const double x = (passe % 2 == 0) ? 10.0 + 80.0 * t : 90.0 - 80.0 * t;
                p.push_back({x, y, z});
            }
        }
    }
    return p;
}

// The exact volume the path removes on rays along Z at the cell: each ray loses what lies
// above the lowest point of the ball's surface over it along the horizontal moves.
double VolumeExact(const std::vector<Point>& chemin, double cellule)
{
    const int n = int(std::lround(100.0 / cellule));
    const int fils = int(std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
    std::vector<double> sommes(size_t(fils), 0.0);
    std::vector<std::thread> travail;
    for (int f = 0; f < fils; ++f)
        travail.emplace_back([&, f] {
            for (int j = f; j < n; j += fils) {
                const double y = (j + 0.5) * cellule;
                for (int i = 0; i < n; ++i) {
                    const double x = (i + 0.5) * cellule;
                    double bas = 1e300;
                    for (size_t s = 0; s + 1 < chemin.size(); ++s) {
                        const Point& a = chemin[s];
                        const Point& b = chemin[s + 1];
                        if (std::fabs(y - a.y) > kRayon && std::fabs(y - b.y) > kRayon) continue;
                        if (std::min(a.x, b.x) > x + kRayon || std::max(a.x, b.x) < x - kRayon) continue;
                        // Moves keep z, except the first plunge, which reaches its end's depth.
                        const double dx = b.x - a.x, dy = b.y - a.y;
                        const double l2 = dx * dx + dy * dy;
                        const double t = l2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
                        const double d = std::hypot(x - a.x - t * dx, y - a.y - t * dy);
                        if (d > kRayon) continue;
                        const double z = l2 > 0 ? a.z + t * (b.z - a.z) : std::min(a.z, b.z);
                        bas = std::min(bas, z + kRayon - std::sqrt(kRayon * kRayon - d * d));
                    }
                    if (bas < kHaut) sommes[size_t(f)] += kHaut - std::max(bas, 0.0);
                }
            }
        });
    for (std::thread& t : travail) t.join();
    double somme = 0.0;
    for (double s : sommes) somme += s;
    return somme * cellule * cellule;
}

void Compteurs(benchmark::State& state, double mouvements, double retire, double exact, double memoire)
{
    state.counters["moves"] = mouvements;
    state.counters["moves_per_s"] =
        benchmark::Counter(mouvements * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["removed_mm3"] = retire;
    state.counters["exact_mm3"] = exact;
    state.counters["volume_error_pct"] = 100.0 * (retire - exact) / exact;
    state.counters["memory_MB"] = memoire / (1024.0 * 1024.0);
}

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
        memoire = 0.0;
        for (int t = 0; t < g->tuilesX * g->tuilesY; ++t)
            if (g->tuiles[t].tetes)
                memoire += double(g->tuiles[t].capacite) * sizeof(ZBEntree) + 324.0 * 7 + 18.0 * sizeof(ZBLigneTuile);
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
