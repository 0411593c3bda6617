// The Z-buffer kernel machining a 200 x 200 mm stock at 0.1 mm cells (4 million rays) with a
// 10 mm ball cutter along a finishing path of about 100,000 linear moves (zig-zag passes
// 0.5 mm apart, 0.85 mm moves following a wavy surface, entering and leaving the stock at its
// sides). The removed volume is compared with the exact volume the path sweeps out of the
// stock on the same rays, computed in closed form. The moves are cut in closed form, move after
// move on one core as the engine cuts them, or as batches spread over every core; one benchmark
// cuts them through the standard kernels' polygons instead. The same path runs at 0.05 mm cells
// and with a 3 mm ball, and a smaller stock at several cell sizes, to show how the work grows
// with the cells a move touches. A descending random job, where every move cuts fresh material,
// shows how near the cut comes to the memory bandwidth, measured here with a plain copy loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/sweep/ZBBalayage.h"
#include "engines/zbuffer/sweep/ZBCoupeLot.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"
#include "engines/zbuffer/tiles/ZBFacettes.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "engines/zbuffer/tooltable/ZBTableOutils.h"

namespace {

constexpr float kHaut = 50.0f; // top of the stock
constexpr float kLongueur = 30.0f;

// The bytes a ray must touch when the cut reads it: its head (2) and its first entry (16); and
// when the cut lowers its first face, that entry written back (16).
constexpr double kOctetsRayonLu = 2.0 + 16.0;
constexpr double kOctetsRayonCoupe = kOctetsRayonLu + 16.0;

int Coeurs() { return int(std::max(1u, std::thread::hardware_concurrency())); }

// Bytes read and written per second by a plain copy of large arrays on `fils` threads, each its
// own slice (the best of three runs).
double BandePassante(int fils)
{
    const size_t n = size_t(64) << 20; // 256 MB a side
    std::vector<float> a(n, 1.0f), b(n, 0.0f);
    double meilleure = 0.0;
    for (int essai = 0; essai < 3; ++essai) {
        const auto t0 = std::chrono::steady_clock::now();
        std::vector<std::thread> travail;
        for (int f = 0; f < fils; ++f)
            travail.emplace_back([&, f] {
                const size_t debut = n * size_t(f) / size_t(fils), fin = n * size_t(f + 1) / size_t(fils);
                for (size_t i = debut; i < fin; ++i) b[i] = a[i];
            });
        for (std::thread& t : travail) t.join();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(b.data());
        meilleure = std::max(meilleure, 2.0 * double(n) * sizeof(float) / s);
    }
    return meilleure;
}

double BandePassanteMesuree(int fils)
{
    static const double une = BandePassante(1);
    static const double toutes = BandePassante(Coeurs());
    return fils <= 1 ? une : toutes;
}

struct Chemin {
    std::vector<std::vector<float>> passes; // each pass: x, z pairs at its y
    std::vector<float> y;
    std::vector<float> points; // the whole path: x, y, z of every position
};

float Surface(float x, float y)
{
    return 45.0f + 2.0f * std::sin(6.2831853f * x / 80.0f) * std::cos(6.2831853f * y / 120.0f);
}

// Zig-zag passes along X over [0, cote] x [0, cote], each entering and leaving beyond the sides.
Chemin FaitChemin(float cote, int passes, int mouvements, float rayon)
{
    Chemin c;
    const float pasY = cote / float(passes);
    const float x0 = -(rayon + 1.0f), x1 = cote + rayon + 1.0f;
    for (int p = 0; p < passes; ++p) {
        const float y = (float(p) + 0.5f) * pasY;
        std::vector<float> passe;
        for (int i = 0; i <= mouvements; ++i) {
            const float t = float(i) / float(mouvements);
            const float x = (p % 2 == 0) ? x0 + t * (x1 - x0) : x1 - t * (x1 - x0);
            const float z = Surface(x, y);
            passe.push_back(x);
            passe.push_back(z);
            c.points.insert(c.points.end(), {x, y, z});
        }
        c.passes.push_back(passe);
        c.y.push_back(y);
    }
    return c;
}

// The lowest point, over the ray at abscissa x, of a disc of radius r whose centre runs along
// the polyline (x, z + R) of a pass: the end discs and the offset segments below.
float PlusBasPasse(const std::vector<float>& passe, float x, float r, float R)
{
    float bas = INFINITY;
    const size_t n = passe.size() / 2;
    for (size_t i = 0; i + 1 < n; ++i) {
        const float xa = passe[2 * i], za = passe[2 * i + 1] + R;
        const float xb = passe[2 * i + 2], zb = passe[2 * i + 3] + R;
        if (std::max(xa, xb) < x - r || std::min(xa, xb) > x + r) continue;
        for (int e = 0; e < 2; ++e) {
            const float xe = e ? xb : xa, ze = e ? zb : za;
            const float d = x - xe;
            if (std::fabs(d) <= r) bas = std::min(bas, ze - std::sqrt(r * r - d * d));
        }
        float ux = xb - xa, uz = zb - za;
        const float l = std::hypot(ux, uz);
        if (l <= 0.0f) continue;
        ux /= l;
        uz /= l;
        float nx = uz, nz = -ux; // the normal below the segment
        if (nz > 0.0f) {
            nx = -nx;
            nz = -nz;
        }
        const float ox = xa + r * nx, oz = za + r * nz;
        if (std::fabs(ux) < 1e-9f) continue;
        const float s = (x - ox) / ux;
        if (s >= 0.0f && s <= l) bas = std::min(bas, oz + s * uz);
    }
    return bas;
}

// True when the ray of cell (i, j) crosses material.
bool Matiere(ZBGrilleTuiles* g, int i, int j)
{
    const ZBTuile* t = ZBTuileCellule(g, i, j);
    return t && t->tetes && t->tetes[(j - t->y0) * t->w + (i - t->x0)] >= 0;
}

// The exact volume the path removes from the stock, on the grid's own rays that cross it.
double VolumeExact(ZBGrilleTuiles* g, const Chemin& c, float R)
{
    const int fils = std::min(8, Coeurs());
    std::vector<double> sommes(size_t(fils), 0.0);
    std::vector<std::thread> travail;
    for (int f = 0; f < fils; ++f)
        travail.emplace_back([&, f] {
            for (int j = f; j < g->ny; j += fils)
                for (int i = 0; i < g->nx; ++i) {
                    const float q[3] = {float(i), float(j), 0.0f};
                    float m[3];
                    ZBVersModele(&g->vue, q, m);
                    if (!Matiere(g, i, j)) continue;
                    float bas = INFINITY;
                    for (size_t p = 0; p < c.passes.size(); ++p) {
                        const float dy = m[1] - c.y[p];
                        if (std::fabs(dy) > R) continue;
                        bas = std::min(bas, PlusBasPasse(c.passes[p], m[0], std::sqrt(R * R - dy * dy), R));
                    }
                    if (bas < kHaut) sommes[size_t(f)] += double(kHaut - std::max(bas, 0.0f));
                }
        });
    for (std::thread& t : travail) t.join();
    double somme = 0.0;
    for (double s : sommes) somme += s;
    const double pas = 1.0 / g->vue.echelle;
    return somme * pas * pas;
}

// The rays a move's footprint covers: a capsule of the cutter's radius around the move.
double RayonsTouches(const std::vector<float>& points, float R, float echelle)
{
    double aire = 0.0;
    const size_t n = points.size() / 3;
    for (size_t i = 0; i + 1 < n; ++i) {
        const float* a = &points[3 * i];
        const float* b = &points[3 * i + 3];
        aire += 2.0 * R * std::hypot(b[0] - a[0], b[1] - a[1]) + 3.14159265 * R * R;
    }
    return aire * echelle * echelle / double(n - 1);
}

struct Fraise {
    ZBOutilBalaye outil;
    Fraise(ZBEtatNoyau& k, float rayon, float rayonCoin, float tolerance, int exact)
    {
        ZBInitOutilBalaye(&outil);
        ZBPointProfil points[256];
        int genre = 0;
        const int n = ZBProfilFraiseStandard(rayon, rayonCoin, kLongueur, tolerance, points, 256, &genre);
        ZBFixeProfil(&outil, points, n);
        outil.genre = genre;
        ZBDefinitFraise(k, 0, kLongueur, rayon, rayonCoin);
        k.ZBToleranceOutil = tolerance;
        ZBPrepareOutilBalaye(k, 0, tolerance, &outil, 1);
        outil.exact = exact;
    }
    ~Fraise() { ZBLibereOutilBalaye(&outil); }
};

ZBGrilleTuiles* Brut(ZBEtatNoyau& k, float cote, float echelle)
{
    ZBGrilleTuiles* g = &k.ZBGrilles[0];
    ZBFacettes boite;
    for (int i = 0; i < 8; ++i)
        boite.sommets.insert(boite.sommets.end(),
                             {(i & 1) ? cote : 0.0f, (i & 2) ? cote : 0.0f, (i & 4) ? kHaut : 0.0f});
    boite.facettes = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    static const float identite[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    ZBConstruitGrilleFacettes(k, g, nullptr, identite, echelle, boite, 1, 0, 0);
    return g;
}

// Machines the path move after move as the engine does (fils 0), or as batches on fils
// threads; the number of primitives built.
long long Usine(ZBEtatNoyau& k, Fraise& f, ZBGrilleTuiles* g, const std::vector<float>& points, int fils)
{
    ZBPlageModifiee plage;
    ZBPlageVide(g, &plage);
    long long primitives = 0;
    const size_t n = points.size() / 3;
    if (fils > 0) {
        std::vector<ZBMouvementLot> lot(n - 1);
        for (size_t i = 0; i + 1 < n; ++i) {
            const float* a = &points[3 * i];
            const float* b = &points[3 * i + 3];
            const float debut[6] = {a[0], a[1], a[2], 0, 0, 1};
            const float fin[6] = {b[0], b[1], b[2], 0, 0, 1};
            std::memcpy(lot[i].debut, debut, sizeof debut);
            std::memcpy(lot[i].fin, fin, sizeof fin);
            lot[i].identifiant = uint32_t(i + 1);
        }
        ZBCoupeLot(k, g, &f.outil, lot.data(), int(lot.size()), fils, &plage, nullptr);
        return 0;
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        const float* a = &points[3 * i];
        const float* b = &points[3 * i + 3];
        const float debut[6] = {a[0], a[1], a[2], 0, 0, 1};
        const float fin[6] = {b[0], b[1], b[2], 0, 0, 1};
        if (ZBBalaieOutil(&f.outil, g, fin, debut)) {
            primitives += f.outil.nbPrimitives;
            ZBCoupeGrille(k, g, uint32_t(i + 1), &f.outil, &plage);
        }
    }
    return primitives;
}

struct Job {
    float cote = 200.0f;
    int passes = 400, mouvements = 250;
    float echelle = 10.0f, tolerance = 0.1f, rayon = 5.0f;
    int exact = 1;
    int fils = 0; // 0: move after move on the calling thread
};

void Compteurs(benchmark::State& state, double moves, double cellules, double octetsCellule, int fils, double secondes)
{
    const double total = moves * double(state.iterations());
    state.counters["moves"] = moves;
    state.counters["threads"] = std::max(1, fils);
    state.counters["moves_per_s"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
    state.counters["s_per_move"] = benchmark::Counter(total, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["cells_per_move"] = cellules;
    state.counters["cells_per_s"] = benchmark::Counter(total * cellules, benchmark::Counter::kIsRate);
    const double bande = BandePassanteMesuree(fils);
    state.counters["copy_GB_per_s"] = bande * 1e-9;
    state.counters["bandwidth_fraction"] = total * cellules * octetsCellule / secondes / bande;
}

// The seconds the cuts took.
double Machine(benchmark::State& state, const Job& job)
{
    const auto k = std::make_unique<ZBEtatNoyau>();
    ZBDemarreNoyau(*k, nullptr);
    const Chemin chemin = FaitChemin(job.cote, job.passes, job.mouvements, job.rayon);
    ZBGrilleTuiles* g = Brut(*k, job.cote, job.echelle);
    const double exact = VolumeExact(g, chemin, job.rayon);
    const double moves = double(chemin.points.size() / 3 - 1);
    double retire = 0.0, secondes = 0.0;
    long long primitives = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g = Brut(*k, job.cote, job.echelle);
        Fraise fraise(*k, job.rayon, job.rayon, job.tolerance, job.exact);
        const double avant = ZBVolumeGrille(g);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        primitives = Usine(*k, fraise, g, chemin.points, job.fils);
        secondes += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        retire = avant - ZBVolumeGrille(g);
        state.ResumeTiming();
    }
    Compteurs(state, moves, RayonsTouches(chemin.points, job.rayon, job.echelle), kOctetsRayonLu, job.fils, secondes);
    state.counters["primitives_per_move"] = double(primitives) / moves;
    state.counters["removed_mm3"] = retire;
    state.counters["exact_mm3"] = exact;
    state.counters["volume_error_pct"] = 100.0 * (retire - exact) / exact;
    return secondes;
}

// The goal: 200 x 200 mm, 0.1 mm cells, about 100,000 moves; tool tolerance 0.01 mm and 0.1 mm;
// 50,000 moves a second on one core and 300,000 over every core, each printed beside its figure.
// The moves are cut in closed form, which does not depend on the tolerance: on one core, move
// after move, and as batches spread over every core of the machine.
void BM_FinitionBille(benchmark::State& state)
{
    Job job;
    job.tolerance = float(state.range(0)) / 1000.0f;
    Machine(state, job);
    state.counters["goal_moves_per_s"] = 50000.0;
}
BENCHMARK(BM_FinitionBille)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

// The batches on 1, 2, 4, 8 and every core: each figure's share of the one-thread rate, per
// thread (1 where the threads add their rates), with the goal beside every core's.
double debitUnFil = 0.0; // moves a second of the batches on one thread, once measured

void BM_FinitionBilleCoeurs(benchmark::State& state)
{
    Job job;
    job.fils = int(state.range(0));
    const double secondes = Machine(state, job);
    const double debit = state.counters["moves"] * double(state.iterations()) / secondes;
    if (job.fils == 1) debitUnFil = debit;
    if (debitUnFil > 0.0) state.counters["efficiency_per_thread"] = debit / (debitUnFil * job.fils);
    if (job.fils == Coeurs()) state.counters["goal_moves_per_s"] = 300000.0;
}
BENCHMARK(BM_FinitionBilleCoeurs)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int fils : {1, 2, 4, 8})
            if (fils < Coeurs()) b->Arg(fils);
        b->Arg(Coeurs());
    })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// The same path at 0.05 mm cells (16 million rays) and with a 3 mm ball, on one core (cells per
// mm, ball radius in tenths of a millimetre).
void BM_FinitionCellules(benchmark::State& state)
{
    Job job;
    job.echelle = float(state.range(0));
    job.rayon = float(state.range(1)) / 10.0f;
    Machine(state, job);
}
BENCHMARK(BM_FinitionCellules)
    ->Args({20, 50})
    ->Args({10, 15})
    ->Args({20, 15})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The same path through the standard kernels' hull polygons, as profiles of other shapes and
// tilting moves are cut (tolerance 0.1 mm).
void BM_FinitionBillePrimitives(benchmark::State& state)
{
    Job job;
    job.tolerance = float(state.range(0)) / 1000.0f;
    job.exact = 0;
    Machine(state, job);
}
BENCHMARK(BM_FinitionBillePrimitives)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same kind of path on a 40 x 40 mm stock at 0.4, 0.2, 0.1 and 0.05 mm cells (cells per
// mm, tool tolerance in thousandths of a millimetre).
void BM_TailleCellules(benchmark::State& state)
{
    Job job;
    job.cote = 40.0f;
    job.passes = 80;
    job.mouvements = 60;
    job.echelle = float(state.range(0));
    job.tolerance = float(state.range(1)) / 1000.0f;
    Machine(state, job);
}
BENCHMARK(BM_TailleCellules)->ArgsProduct({{5, 10, 20, 40}, {10, 100}})->Unit(benchmark::kMillisecond)->Iterations(1);

// Fresh material at every move: a 10 mm flat cutter moves 5 mm at a time in random directions
// over the 200 x 200 mm stock, each move lower than every move before it, so that every ray
// of every footprint has its first face lowered. The bytes such a ray must touch, at the rate
// the rays go, against the copy loop's bandwidth: on one core and over every core.
void BM_MatiereFraiche(benchmark::State& state)
{
    const int fils = int(state.range(0)) ? Coeurs() : 0;
    const float cote = 200.0f, R = 5.0f, echelle = 10.0f;
    const int n = 20000;
    std::vector<float> points;
    std::mt19937 alea(12345);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    float x = 100.0f, y = 100.0f;
    for (int i = 0; i <= n; ++i) {
        const float a = 6.2831853f * u(alea);
        x = std::clamp(x + 5.0f * std::cos(a), R, cote - R);
        y = std::clamp(y + 5.0f * std::sin(a), R, cote - R);
        points.insert(points.end(), {x, y, kHaut - 1.0f - 40.0f * float(i) / float(n)});
    }
    const auto k = std::make_unique<ZBEtatNoyau>();
    ZBDemarreNoyau(*k, nullptr);
    double secondes = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        ZBGrilleTuiles* g = Brut(*k, cote, echelle);
        Fraise fraise(*k, R, 0.0f, 0.1f, 1);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        Usine(*k, fraise, g, points, fils);
        secondes += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    Compteurs(state, double(n), RayonsTouches(points, R, echelle), kOctetsRayonCoupe, fils, secondes);
    if (fils == 0) state.counters["goal_bandwidth_fraction"] = 0.6;
}
BENCHMARK(BM_MatiereFraiche)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
