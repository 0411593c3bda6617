// Envelope of a profile and difference of two sections, 10,000 vertices each.
#include "geometry/profiles/DifferenceSections.h"
#include "geometry/profiles/NCProfil2D.h"
#include "geometry/profiles/NCProfilEvolue.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kSommets = 10000;

// A tool-like outline rising along the axis with a wavy flank, from the axis and back to it.
NCProfilEvolue ProfilOndule(int n)
{
    NCProfilEvolue p;
    p.AjoutePoint(0.0f, 0.0f, 1);
    for (int i = 0; i < n - 2; ++i) {
        const float y = 100.0f * float(i) / float(n - 3);
        const float x = 20.0f + 3.0f * std::sin(y * 0.7f) + 1.5f * std::sin(y * 3.1f);
        p.AjoutePoint(x, y, i % 50 == 0 ? 0 : 1);
    }
    p.AjoutePoint(0.0f, 100.0f, 1);
    return p;
}

// A closed section: a slightly wavy circle of n vertices plus its closing repetition.
NCProfil2D Cercle(int n, float cx, float cy, float r)
{
    NCProfil2D s;
    for (int i = 0; i < n - 1; ++i) {
        const double a = 2.0 * M_PI * double(i) / double(n - 1);
        const double rr = r * (1.0 + 0.01 * std::sin(7.0 * a));
        *s.AjouteElement() = NCProfil2DElement(float(cx + rr * std::cos(a)), float(cy + rr * std::sin(a)));
    }
    *s.AjouteElement() = s.At(0);
    return s;
}

void BM_EnveloppeProfils(benchmark::State& state)
{
    const NCProfilEvolue p = ProfilOndule(kSommets);
    for (auto _ : state) {
        NCProfilEvolue env;
        env.EnveloppeProfils(&p, nullptr);
        benchmark::DoNotOptimize(env.GetNombre());
    }
}
BENCHMARK(BM_EnveloppeProfils)->Unit(benchmark::kMillisecond);

void BM_CalculeEnveloppe(benchmark::State& state)
{
    const NCProfilEvolue p = ProfilOndule(kSommets);
    NCListeTabFixe<NCSegment2D> segments(100);
    p.Segmente(segments);
    for (auto _ : state) {
        NCProfilEvolue env;
        env.CalculeEnveloppe(segments);
        benchmark::DoNotOptimize(env.GetNombre());
    }
}
BENCHMARK(BM_CalculeEnveloppe)->Unit(benchmark::kMillisecond);

void BM_DifferenceSections(benchmark::State& state)
{
    NCProfil2D a = Cercle(kSommets, 0.0f, 0.0f, 50.0f);
    NCProfil2D b = Cercle(kSommets, 40.0f, 10.0f, 30.0f);
    for (auto _ : state) {
        NCListeS<NCProfil2D> resultat;
        const bool ok = DifferenceSections(a, b, resultat, 0.0001f);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(resultat.GetNombre());
    }
}
BENCHMARK(BM_DifferenceSections)->Unit(benchmark::kMillisecond);

} // namespace
