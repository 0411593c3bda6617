// Frames of a five-axis machine (a rotary head B on Z, a rotary table C on X and Y) at one
// million positions, and the two rotary-axis angles for one million tool directions.
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/ReperesMachine.h"
#include "machine/model/tests/MachineEssai.h"
#include "bench/PositionsAleatoires.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using essai::Entite;

constexpr int kNombre = 1000000;

// Registers 0 X, 1 Y, 2 Z, 3 B (head, about Y through (0, 0, 100)), 4 C (table, about Z).
void CinqAxes(NCMachine& m)
{
    Entite(m, "base", 0, -1, -1)->GetLiaison().SetFixe(NCRepere3D::Identite);
    Entite(m, "X", 1, 0, 0)->GetLiaison().SetTranslation(NCVecteur3D(-1, 0, 0), -1000, 1000);
    Entite(m, "Y", 2, 1, 1)->GetLiaison().SetTranslation(NCVecteur3D(0, -1, 0), -1000, 1000);
    Entite(m, "C", 3, 2, 4)->GetLiaison().SetRotation(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), -1e6f, 1e6f);
    Entite(m, "table", 4, 3, -1, NCMachineEntite::ELEMENT_Table)->GetLiaison().SetFixe(NCRepere3D::Identite);
    Entite(m, "Z", 5, 0, 2)->GetLiaison().SetTranslation(NCVecteur3D(0, 0, 1), -1000, 1000);
    Entite(m, "B", 6, 5, 3)->GetLiaison().SetRotation(NCVecteur3D(0, 0, 100), NCVecteur3D(0, 1, 0), -1e6f, 1e6f);
    NCRepere3D nez;
    nez.SetOrigine(NCVecteur3D(0, 0, -150));
    Entite(m, "tete", 7, 6, -1, NCMachineEntite::ELEMENT_Tete)->GetLiaison().SetFixe(nez);
    m.MiseAJour();
}

// Five register values a position, drawn once.
std::vector<float> Positions() { return PositionsAleatoires(kNombre, 400, 90, 180); }

// Runs the frame computation at each of the million positions.
template <class Calcul>
void MesureReperes(benchmark::State& state, Calcul calcul)
{
    NCMachine m;
    CinqAxes(m);
    const std::vector<float> valeurs = Positions();
    NCMachinePosition p;
    p.SetNbRegistres(5);
    NCRepere3D repere;
    for (auto _ : state) {
        for (size_t i = 0; i < valeurs.size(); i += 5) {
            std::copy_n(&valeurs[i], 5, p.GetElements());
            calcul(m, p, repere);
            benchmark::DoNotOptimize(repere.m[3][0]);
        }
    }
    state.SetItemsProcessed(state.iterations() * kNombre);
}

void BM_RepereTete(benchmark::State& state)
{
    MesureReperes(state, [](NCMachine& m, NCMachinePosition& p, NCRepere3D& repere) {
        m.CalculeRepereEntite(m.GetTete(0), p, repere);
    });
}
BENCHMARK(BM_RepereTete)->Unit(benchmark::kMillisecond);

// The tool frame in the table's frame: tool offset, head frame, into the table frame.
void BM_RepereOutil(benchmark::State& state)
{
    const NCVecteur3D outil(0, 0, 80);
    MesureReperes(state, [&outil](NCMachine& m, NCMachinePosition& p, NCRepere3D& repere) {
        m.GetRepereOutil(p, outil, 0, 0, repere);
    });
}
BENCHMARK(BM_RepereOutil)->Unit(benchmark::kMillisecond);

// B and C that orient the tool onto one million directions in the table frame.
void BM_AnglesDeuxAxesRotatifs(benchmark::State& state)
{
    NCMachine m;
    CinqAxes(m);
    std::mt19937 alea(2);
    std::uniform_real_distribution<float> composante(-1, 1);
    std::vector<NCVecteur3D> directions(kNombre);
    for (NCVecteur3D& d : directions) {
        do d = NCVecteur3D(composante(alea), composante(alea), composante(alea));
        while (d.Norme() < 0.1f || d.z < 0.0f);
        d.Normalise();
    }
    NCMachinePosition p;
    p.SetNbRegistres(5);
    long solutions = 0;
    for (auto _ : state) {
        for (const NCVecteur3D& d : directions) {
            float a1, b1, a2, b2;
            int n = 0;
            AnglesDeuxAxesRotatifs(m, p, 0, 0, 3, 4, d, a1, b1, a2, b2, n);
            solutions += n;
            benchmark::DoNotOptimize(a1);
        }
    }
    benchmark::DoNotOptimize(solutions);
    state.SetItemsProcessed(state.iterations() * kNombre);
}
BENCHMARK(BM_AnglesDeuxAxesRotatifs)->Unit(benchmark::kMillisecond);

} // namespace
