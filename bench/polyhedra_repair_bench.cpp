// The eleven-step repair of an unwelded facet soup: a tessellated sphere whose every
// triangle has three vertices of its own, with holes punched in it, handed over as a
// collision object, repaired with hole filling and written back. Each step is timed on
// its own and reported as a counter (milliseconds), with the copy in and out.
#include "geometry/polyhedra/CalculParallele.h"
#include "geometry/polyhedra/NCBox3.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/ReparationMaillage.h"
#include "geometry/mesh/NCCollisionFixe.h"
#include "scene/objects/NCObjetCol.h"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <malloc.h>

namespace {

using Horloge = std::chrono::steady_clock;
using Triangle = std::array<NCVecteur3D, 3>;

constexpr float Rayon = 1000.0f;
constexpr double Pi = 3.14159265358979323846;

// A sphere of n meridian steps and b latitude bands: 2 n (b - 1) triangles, fans at the
// poles. Quads of the listed (band, step) corners are left out, each a square hole of
// `cote` quads on a side.
struct Trou {
    int bande;
    int pas;
    int cote;
};

std::vector<Triangle> Sphere(int n, int b, const std::vector<Trou>& trous)
{
    auto point = [&](int i, int j) {
        const double phi = Pi * double(i) / double(b);
        const double theta = 2.0 * Pi * double(j % n) / double(n);
        return NCVecteur3D(float(Rayon * std::sin(phi) * std::cos(theta)),
                           float(Rayon * std::sin(phi) * std::sin(theta)), float(Rayon * std::cos(phi)));
    };
    auto troue = [&](int i, int j) {
        for (const Trou& t : trous)
            if (i >= t.bande && i < t.bande + t.cote && j >= t.pas && j < t.pas + t.cote) return true;
        return false;
    };
    std::vector<Triangle> s;
    s.reserve(size_t(2 * n * (b - 1)));
    for (int i = 0; i < b; ++i)
        for (int j = 0; j < n; ++j) {
            if (troue(i, j)) continue;
            const NCVecteur3D a = point(i, j), c = point(i + 1, j), d = point(i + 1, j + 1), e = point(i, j + 1);
            if (i > 0) s.push_back({a, c, e});
            if (i < b - 1) s.push_back({e, c, d});
        }
    return s;
}

// Holes of one, two and three quads on a side spread over the sphere: 4, 8 and 12 border
// edges each, 192 in all, well under the repair's limit of 1000.
std::vector<Trou> Trous(int n, int b)
{
    std::vector<Trou> t;
    for (int k = 0; k < 24; ++k) t.push_back({b / 6 + (k % 6) * (b / 9), (k * n) / 24 + 3, 1 + k % 3});
    return t;
}

void RemplitObjet(NCObjetCol& objet, const std::vector<Triangle>& soupe)
{
    objet.Vider();
    NCCollisionFixe& p = *objet.AjouterCollisionFixe();
    const int nf = int(soupe.size());
    p.AllouerSommets(3 * nf);
    p.AllouerFaces(nf);
    p.AllouerIndicesSommets(3 * nf);
    p.AllouerIndicesNormales(3 * nf);
    p.AllouerNormales(nf);
    for (int f = 0; f < nf; ++f) {
        const Triangle& t = soupe[size_t(f)];
        p.m_pNbSommetsFaces[f] = 3;
        NCVecteur3D n = (t[1] - t[0]).ProduitVectoriel(t[2] - t[0]);
        n.NormaliseNonNul();
        p.m_pNormales[f] = n;
        for (int c = 0; c < 3; ++c) {
            p.m_pPoints[3 * f + c] = t[size_t(c)];
            p.m_pIndicesSommets[3 * f + c] = 3 * f + c;
            p.m_pIndicesNormales[3 * f + c] = f;
        }
    }
    objet.CalculerBoite();
}

double Millisecondes(Horloge::time_point debut)
{
    return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
}

// The facets in an order drawn from a fixed seed, as a mesher that writes its facets
// in no spatial order leaves them: the neighbours of a facet lie anywhere in the table.
void Melange(std::vector<Triangle>& soupe)
{
    std::mt19937 alea(20261218u);
    for (size_t i = soupe.size(); i > 1; --i) std::swap(soupe[i - 1], soupe[size_t(alea() % i)]);
}

// Arguments: meridian steps, latitude bands, and 1 to shuffle the facets.
void ReparationSoupe(benchmark::State& state)
{
    const int n = int(state.range(0));
    const int b = int(state.range(1));
    std::vector<Triangle> soupe = Sphere(n, b, Trous(n, b));
    if (state.range(2)) Melange(soupe);
    for (auto _ : state) {
        state.PauseTiming();
        NCObjetCol objet;
        RemplitObjet(objet, soupe);
        state.ResumeTiming();

        const auto debut = Horloge::now();
        NCPolyTool::NCPolyedre poly;
        poly.ConstruitDepuisObjetCol(objet, -1);
        state.counters["entree_ms"] = Millisecondes(debut);
        double etapes[NCPolyTool::NCPolyedre::NombreEtapes] = {};
        try {
            for (int appel = 0; appel < 4 * NCPolyTool::NCPolyedre::NombreEtapes; ++appel) {
                const int etape = poly.ProchaineEtape();
                const auto t = Horloge::now();
                const int suite = poly.EtapeReparation(0.02f, 0.2f, 20.0f, true, 1000);
                if (etape < NCPolyTool::NCPolyedre::NombreEtapes) etapes[etape] += Millisecondes(t);
                if (!suite) break;
            }
        } catch (...) {
            state.SkipWithError("the repair threw");
            break;
        }
        const auto sortie = Horloge::now();
        if (poly.stat.ok == 1) poly.RemplitObjetCol(objet);
        state.counters["sortie_ms"] = Millisecondes(sortie);
        state.counters["total_ms"] = Millisecondes(debut);
        for (int e = 0; e < NCPolyTool::NCPolyedre::NombreEtapes; ++e) {
            char nom[16];
            std::snprintf(nom, sizeof nom, "etape%02d_ms", e);
            state.counters[nom] = etapes[e];
        }
        state.counters["ok"] = poly.stat.ok;
        state.counters["facettes_avant"] = double(soupe.size());
        state.counters["facettes_apres"] = poly.NombreFacettes();
        state.counters["bords_final"] = poly.stat.nbAretesFrontiereFinal;
        benchmark::DoNotOptimize(objet.GetNombreFaces());
    }
}

// 2 x 250 x 200 = 100,000 and 2 x 1000 x 500 = 1,000,000 facets before the holes, in
// the sphere's order and shuffled.
BENCHMARK(ReparationSoupe)
    ->Args({250, 201, 0})
    ->Args({250, 201, 1})
    ->Args({1000, 501, 0})
    ->Args({1000, 501, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Roofs of two planes meeting at a right angle, in rows: each ridge segment has a vertex
// of one side lifted just off the ridge, a flat facet at a sharp fold that the simple
// repair flips. The flip reaches back to the lowest facet around it, which in a shuffled
// table lies anywhere below.
std::vector<Triangle> Faitieres(int toits, int segments)
{
    std::vector<Triangle> s;
    s.reserve(size_t(toits) * size_t(segments) * 10);
    for (int k = 0; k < toits; ++k) {
        const NCVecteur3D o(0.0f, 5.0f * float(k % 32), 3.0f * float(k / 32));
        auto R = [&](float x) { return o + NCVecteur3D(x, 0, 0); };
        auto A = [&](float x, float r) { return o + NCVecteur3D(x, -r, -r); };
        auto B = [&](float x, float r) { return o + NCVecteur3D(x, r, -r); };
        for (int i = 0; i < segments; ++i) {
            const float x0 = float(i), x1 = float(i + 1);
            const NCVecteur3D v = o + NCVecteur3D(float(i) + 0.5f, -0.005f, 0.005f);
            s.push_back({R(x0), R(x1), v});
            s.push_back({R(x1), A(x1, 1), v});
            s.push_back({A(x1, 1), A(x0, 1), v});
            s.push_back({A(x0, 1), R(x0), v});
            s.push_back({A(x0, 1), A(x1, 1), A(x1, 2)});
            s.push_back({A(x0, 1), A(x1, 2), A(x0, 2)});
            s.push_back({R(x0), B(x0, 1), R(x1)});
            s.push_back({R(x1), B(x0, 1), B(x1, 1)});
            s.push_back({B(x0, 1), B(x0, 2), B(x1, 1)});
            s.push_back({B(x1, 1), B(x0, 2), B(x1, 2)});
        }
    }
    return s;
}

// The simple repair alone (after the cleaning steps 0 to 6, untimed) on the roofs.
// Arguments: roofs, segments per roof, and 1 to shuffle the facets.
void ReparationSimpleFaitieres(benchmark::State& state)
{
    std::vector<Triangle> soupe = Faitieres(int(state.range(0)), int(state.range(1)));
    if (state.range(2)) Melange(soupe);
    for (auto _ : state) {
        state.PauseTiming();
        NCObjetCol objet;
        RemplitObjet(objet, soupe);
        NCPolyTool::NCPolyedre poly;
        poly.ConstruitDepuisObjetCol(objet, -1);
        for (int etape = 0; etape < 7; ++etape) poly.EtapeReparation(0.02f, 0.2f, 20.0f, true, 1000);
        state.ResumeTiming();
        benchmark::DoNotOptimize(poly.ReparationSimple(0.02f));
        state.counters["facettes"] = double(soupe.size());
    }
}

// 100,000 facets.
BENCHMARK(ReparationSimpleFaitieres)
    ->Args({100, 100, 0})
    ->Args({100, 100, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// One call of the repair's parallel helpers on a small job (the sum of 65,536 numbers, in
// pieces of 4,096 or in one range a thread), as most of the repair's more than a thousand
// calls are: what a call costs beyond its work (threads lent or started, woken and waited for).
void AppelParallele(benchmark::State& state)
{
    const bool morceaux = state.range(0) != 0;
    std::vector<uint32_t> valeurs(65536);
    for (size_t i = 0; i < valeurs.size(); ++i) valeurs[i] = uint32_t(i * 2654435761u);
    std::atomic<uint64_t> somme{0};
    auto ajoute = [&](UINT debut, UINT fin) {
        uint64_t s = 0;
        for (UINT i = debut; i < fin; ++i) s += valeurs[i];
        somme.fetch_add(s, std::memory_order_relaxed);
    };
    for (auto _ : state) {
        if (morceaux)
            NCPolyTool::PourMorceaux(UINT(valeurs.size()), 4096, ajoute);
        else
            NCPolyTool::PourTranches(UINT(valeurs.size()), ajoute);
    }
    benchmark::DoNotOptimize(somme.load());
    state.counters["fils"] = morceaux ? NCPolyTool::NombreFilsCalculLarge() : NCPolyTool::NombreFilsCalcul();
}

BENCHMARK(AppelParallele)->ArgNames({"morceaux"})->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The grid of a mesh of a million facets made (52 cells a side, 140,608 cells, as the torus's)
// on fresh pages, as the weld makes it: its freed memory is handed back to the system before
// each making, outside the time.
void GrilleCellules(benchmark::State& state)
{
    NCBoite3D boite;
    boite.Ajoute(NCVecteur3D(-1000, -1000, -1000));
    boite.Ajoute(NCVecteur3D(1000, 1000, 1000));
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        state.ResumeTiming();
        NCPolyTool::NCBox3 grille;
        grille.Construit(52, 52, 52, boite, 0.02f);
        benchmark::DoNotOptimize(grille.Cellule(51, 51, 51));
        state.PauseTiming();
        grille.Vide();
        state.ResumeTiming();
    }
}

BENCHMARK(GrilleCellules)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
