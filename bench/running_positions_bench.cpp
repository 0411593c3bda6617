// One million programmed positions of a channel converted to machine positions on the
// five-axis test machine (B head on Z, C table on X and Y), with RTCP on (the B and C
// configuration, a tool-tip vector, a working plane and origin offsets), and without RTCP
// (length compensation only); and the same positions converted back.
#include "machine/model/NCMachine.h"
#include "machine/model/tests/MachinesDefinition.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtatCanal.h"
#include "bench/PositionsAleatoires.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr int kNombre = 1000000;

struct Canal {
    Canal(bool rtcp)
    {
        essai::CinqAxesTeteTable(*machine.GetMachine());
        machine.MetAJourCanaux();
        etat.m_triedrePrincipal = NCConsult::Triedre(0, 1, 2);
        etat.m_triedreLCor = NCConsult::Triedre(0, 1, 2, 0, 0, 1);
        etat.m_origine.m_position.SetNbRegistres(5);
        etat.m_origine.m_position.Set(0, -20);
        etat.m_origine.m_position.Set(1, 35);
        etat.m_planIncline.SetRotationAutour(NCVecteur3D(0, 0, 1), 0.4f);
        etat.m_planIncline.SetOrigine(NCVecteur3D(12, -7, 30));
        etat.m_pCorrLongueur->m_nNumero = 1;
        etat.m_pCorrLongueur->m_th = NCVecteur3D(0, 0, 120);
        etat.m_pCorrLongueur->m_val = NCVecteur3D(0, 0, 120);
        etat.m_bRtcp = rtcp ? 1 : 0;
    }
    NCMachineMove machine;
    NCEtatCanal etat;
};

void Mesure(benchmark::State& state, bool rtcp, bool versMachine)
{
    Canal canal(rtcp);
    const std::vector<float> valeurs = PositionsAleatoires(kNombre, 250, 80, 180);
    NCMachinePosition entree, sortie;
    entree.SetNbRegistres(5);
    sortie.SetNbRegistres(5);
    for (auto _ : state) {
        for (size_t i = 0; i < valeurs.size(); i += 5) {
            std::copy_n(&valeurs[i], 5, entree.GetElements());
            if (versMachine)
                canal.machine.ProgrammeVersMachine(entree, sortie, canal.etat);
            else
                canal.machine.MachineVersProgramme(entree, sortie, canal.etat);
            benchmark::DoNotOptimize(sortie.GetElements()[0]);
        }
    }
    state.SetItemsProcessed(state.iterations() * kNombre);
}

void BM_ProgrammeVersMachineRtcp(benchmark::State& state) { Mesure(state, true, true); }
BENCHMARK(BM_ProgrammeVersMachineRtcp)->Unit(benchmark::kMillisecond);

void BM_MachineVersProgrammeRtcp(benchmark::State& state) { Mesure(state, true, false); }
BENCHMARK(BM_MachineVersProgrammeRtcp)->Unit(benchmark::kMillisecond);

void BM_ProgrammeVersMachineLongueur(benchmark::State& state) { Mesure(state, false, true); }
BENCHMARK(BM_ProgrammeVersMachineLongueur)->Unit(benchmark::kMillisecond);

} // namespace
