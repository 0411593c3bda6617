#pragma once
// The cut job of the kit's measures: a 100 x 100 x 30 mm block and a pocket of 10,000 moves
// of a 10 mm ball cutter (five levels 2 mm apart, zig-zag passes 2 mm apart over 80 x 80 mm,
// 1.6 mm moves), the exact volume it removes on rays along Z at a cell, the bytes a Z-buffer
// grid holds, and the counters the benchmarks report.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"

namespace poche {

constexpr double kRayon = 5.0;
constexpr double kHaut = 30.0;

struct Point {
    double x, y, z;
};

// The tip positions of the pocket, the first one above the stock.
inline std::vector<Point> Poche()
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
inline double VolumeExact(const std::vector<Point>& chemin, double cellule)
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

// The bytes of a Z-buffer grid's used tiles: their entries, cell heads and row summaries.
inline double MemoireGrille(const ZBGrilleTuiles& g)
{
    double memoire = 0.0;
    for (int t = 0; g.tuiles && t < g.tuilesX * g.tuilesY; ++t)
        if (g.tuiles[t].tetes)
            memoire += double(g.tuiles[t].capacite) * sizeof(ZBEntree) + 324.0 * 7 + 18.0 * sizeof(ZBLigneTuile);
    return memoire;
}

inline void Compteurs(benchmark::State& state, double mouvements, double retire, double exact, double memoire)
{
    state.counters["moves"] = mouvements;
    state.counters["moves_per_s"] =
        benchmark::Counter(mouvements * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["removed_mm3"] = retire;
    state.counters["exact_mm3"] = exact;
    state.counters["volume_error_pct"] = 100.0 * (retire - exact) / exact;
    state.counters["memory_MB"] = memoire / (1024.0 * 1024.0);
}

} // namespace poche
