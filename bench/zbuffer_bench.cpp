// The Z-buffer kernel machining a 200 x 200 mm stock at 0.1 mm cells (4 million rays) with a
// 10 mm ball cutter along a finishing path of about 100,000 linear moves (zig-zag passes
// 0.5 mm apart, 0.85 mm moves following a wavy surface, entering and leaving the stock at its
// sides). The removed volume is compared with the exact volume the path sweeps out of the
// stock on the same rays, computed in closed form. The moves are cut in closed form; one
// benchmark cuts them through the standard kernels' polygons instead. A second benchmark machines a smaller
// stock at several cell sizes to show how the work grows with the cells a move touches.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/sweep/ZBBalayage.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"
#include "engines/zbuffer/tiles/ZBFacettes.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "engines/zbuffer/tooltable/ZBTableOutils.h"

namespace {

constexpr float kRayon = 5.0f; // 10 mm ball
constexpr float kHaut = 50.0f; // top of the stock
constexpr float kLongueur = 30.0f;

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
Chemin FaitChemin(float cote, int passes, int mouvements)
{
    Chemin c;
    const float pasY = cote / float(passes);
    const float x0 = -(kRayon + 1.0f), x1 = cote + kRayon + 1.0f;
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
float PlusBasPasse(const std::vector<float>& passe, float x, float r)
{
    float bas = INFINITY;
    const size_t n = passe.size() / 2;
    for (size_t i = 0; i + 1 < n; ++i) {
        const float xa = passe[2 * i], za = passe[2 * i + 1] + kRayon;
        const float xb = passe[2 * i + 2], zb = passe[2 * i + 3] + kRayon;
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
double VolumeExact(ZBGrilleTuiles* g, const Chemin& c)
{
    const int fils = int(std::max(1u, std::min(6u, std::thread::hardware_concurrency())));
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
                        if (std::fabs(dy) > kRayon) continue;
                        bas = std::min(bas, PlusBasPasse(c.passes[p], m[0], std::sqrt(kRayon * kRayon - dy * dy)));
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
double RayonsTouches(const Chemin& c, float echelle)
{
    double aire = 0.0;
    const size_t n = c.points.size() / 3;
    for (size_t i = 0; i + 1 < n; ++i) {
        const float* a = &c.points[3 * i];
        const float* b = &c.points[3 * i + 3];
        aire += 2.0 * kRayon * std::hypot(b[0] - a[0], b[1] - a[1]) + 3.14159265 * kRayon * kRayon;
    }
    return aire * echelle * echelle / double(n - 1);
}

struct Fraise {
    ZBOutilBalaye outil;
    Fraise(ZBEtatNoyau& k, float tolerance, int exact)
    {
        ZBInitOutilBalaye(&outil);
        ZBPointProfil points[256];
        int genre = 0;
        const int n = ZBProfilFraiseStandard(kRayon, kRayon, kLongueur, tolerance, points, 256, &genre);
        ZBFixeProfil(&outil, points, n);
        outil.genre = genre;
        ZBDefinitFraise(k, 0, kLongueur, kRayon, kRayon);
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

// Machines the whole path; the number of primitives built.
long long Usine(ZBEtatNoyau& k, Fraise& f, ZBGrilleTuiles* g, const Chemin& c)
{
    ZBPlageModifiee plage;
    ZBPlageVide(g, &plage);
    long long primitives = 0;
    const size_t n = c.points.size() / 3;
    for (size_t i = 0; i + 1 < n; ++i) {
        const float* a = &c.points[3 * i];
        const float* b = &c.points[3 * i + 3];
        const float debut[6] = {a[0], a[1], a[2], 0, 0, 1};
        const float fin[6] = {b[0], b[1], b[2], 0, 0, 1};
        if (ZBBalaieOutil(&f.outil, g, fin, debut)) {
            primitives += f.outil.nbPrimitives;
            ZBCoupeGrille(k, g, uint32_t(i + 1), &f.outil, &plage);
        }
    }
    return primitives;
}

void Machine(benchmark::State& state, float cote, int passes, int mouvements, float echelle, float tolerance,
             int formeExacte = 1)
{
    const auto k = std::make_unique<ZBEtatNoyau>();
    ZBDemarreNoyau(*k, nullptr);
    const Chemin chemin = FaitChemin(cote, passes, mouvements);
    ZBGrilleTuiles* g = Brut(*k, cote, echelle);
    const double exact = VolumeExact(g, chemin);
    const double moves = double(chemin.points.size() / 3 - 1);
    double retire = 0.0;
    long long primitives = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g = Brut(*k, cote, echelle);
        Fraise fraise(*k, tolerance, formeExacte);
        const double avant = ZBVolumeGrille(g);
        state.ResumeTiming();
        primitives = Usine(*k, fraise, g, chemin);
        state.PauseTiming();
        retire = avant - ZBVolumeGrille(g);
        state.ResumeTiming();
    }
    state.counters["moves"] = moves;
    state.counters["moves_per_s"] = benchmark::Counter(moves * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["s_per_move"] = benchmark::Counter(moves * double(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["cells_per_move"] = RayonsTouches(chemin, echelle);
    state.counters["primitives_per_move"] = double(primitives) / moves;
    state.counters["removed_mm3"] = retire;
    state.counters["exact_mm3"] = exact;
    state.counters["volume_error_pct"] = 100.0 * (retire - exact) / exact;
}

// The goal: 200 x 200 mm, 0.1 mm cells, about 100,000 moves; tool tolerance 0.01 mm and 0.1 mm.
// The moves are cut in closed form, which does not depend on the tolerance.
void BM_FinitionBille(benchmark::State& state)
{
    Machine(state, 200.0f, 400, 250, 10.0f, float(state.range(0)) / 1000.0f);
}
BENCHMARK(BM_FinitionBille)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same path through the standard kernels' hull polygons, as profiles of other shapes and
// tilting moves are cut (tolerance 0.1 mm).
void BM_FinitionBillePrimitives(benchmark::State& state)
{
    Machine(state, 200.0f, 400, 250, 10.0f, float(state.range(0)) / 1000.0f, 0);
}
BENCHMARK(BM_FinitionBillePrimitives)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same kind of path on a 40 x 40 mm stock at 0.4, 0.2, 0.1 and 0.05 mm cells (cells per
// mm, tool tolerance in thousandths of a millimetre).
void BM_TailleCellules(benchmark::State& state)
{
    Machine(state, 40.0f, 80, 60, float(state.range(0)), float(state.range(1)) / 1000.0f);
}
BENCHMARK(BM_TailleCellules)->ArgsProduct({{5, 10, 20, 40}, {10, 100}})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
