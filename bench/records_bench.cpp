// The record store of a three-axis channel: ten million records appended (plain linear
// motions as the controller records them: MOUVEMENT records alone, register records and
// MOUVEMENT records in pairs, single-point group records; and the mix of a milling program),
// and the state rebuilt at 10,000 random cursors of a ten-million-record run from its saved
// states, with the mean and the 99th percentile of one rebuild.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "machine/model/tests/MachineEssai.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/records/RecordsModaux.h"
#include "machine/records/RecordsMouvement.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/running/tests/GammeEssai.h"
#include "machine/state/EtatGammeCourante.h"

namespace {

using namespace NCConsult;

constexpr UINT kRecords = 10000000;
constexpr int kCurseurs = 10000;

size_t TasUtilise() { return mallinfo2().uordblks + mallinfo2().hblkhd; }

struct Machine {
    Machine()
    {
        essai::MachineFraiseuse(*machine.GetMachine());
        machine.MetAJourCanaux();
        machine.GetCanal(0)->GetAxesPrincipaux() = Triedre(0, 1, 2);
    }
    NCMachineMove machine;
    essai::GammeEssai gamme{&machine};
};

// One plain linear move: the targets of X, Y, Z, then the motion that makes them current.
void AjouteMouvementLineaire(ListeRecords& l, float x)
{
    auto* r = static_cast<RecordRegistre*>(l.AjouteRecord(REGISTRE));
    r->m_nRegistre = 0;
    r->m_valeurs[0] = x;
    r->m_valeurs[1] = 0.5f * x;
    r->m_valeurs[2] = -x;
    static_cast<RecordMouvement*>(l.AjouteRecord(MOUVEMENT))->m_nG = 1;
}

template <class Remplit>
void Ajoute(benchmark::State& state, Remplit remplit)
{
    Machine m;
    double secondes = 0, octets = 0;
    for (auto _ : state) {
        const size_t avant = TasUtilise();
        auto liste = std::make_unique<ListeRecords>(&m.machine);
        const auto debut = std::chrono::steady_clock::now();
        remplit(*liste);
        secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        octets = double(TasUtilise() - avant);
        benchmark::DoNotOptimize(liste->GetNombre());
    }
    state.counters["records"] = kRecords;
    state.counters["Mrecords/s"] = double(kRecords) / secondes / 1e6;
    state.counters["octets/record"] = octets / double(kRecords);
}

void BM_AjouteMouvements(benchmark::State& state)
{
    Ajoute(state, [](ListeRecords& l) {
        for (UINT i = 0; i < kRecords; ++i) {
            l.SetTempsCourant(float(i) * 1e-3f);
            static_cast<RecordMouvement*>(l.AjouteRecord(MOUVEMENT))->m_nG = 1;
        }
    });
}

void BM_AjouteRegistresEtMouvements(benchmark::State& state)
{
    Ajoute(state, [](ListeRecords& l) {
        for (UINT i = 0; i < kRecords; i += 2) {
            l.SetTempsCourant(float(i) * 1e-3f);
            AjouteMouvementLineaire(l, float(i % 1000));
        }
    });
}

// One plain move as the sample controllers record it: a group of one point of X, Y, Z.
void AjouteGroupeUnPoint(ListeRecords& l, float x)
{
    auto* g = static_cast<RecordMouvementGroupe*>(l.AjouteRecord(GROUPE));
    g->m_nG = 1;
    g->Alloue(3, 1);
    for (int k = 0; k < 3; ++k) {
        g->GetRegistres()[k] = k;
        g->Valeur(0, UINT(k)) = x;
    }
}

void BM_AjouteGroupesUnPoint(benchmark::State& state)
{
    Ajoute(state, [](ListeRecords& l) {
        for (UINT i = 0; i < kRecords; ++i) {
            l.SetTempsCourant(float(i) * 1e-3f);
            AjouteGroupeUnPoint(l, float(i % 1000));
        }
    });
}

// What a finishing program records, ten records at a time: four plain moves, a register and
// motion pair, two feeds written again, a spindle speed and a short arc of four points.
void BM_AjouteMelangeFraisage(benchmark::State& state)
{
    Ajoute(state, [](ListeRecords& l) {
        for (UINT i = 0; i < kRecords; i += 10) {
            l.SetTempsCourant(float(i) * 1e-3f);
            const float x = float(i % 1000);
            AjouteGroupeUnPoint(l, x);
            static_cast<RecordFeedrat*>(l.AjouteRecord(FEEDRAT))->SetAvance(0, 500);
            AjouteGroupeUnPoint(l, x + 1);
            AjouteMouvementLineaire(l, x + 2);
            AjouteGroupeUnPoint(l, x + 3);
            static_cast<RecordFeedrat*>(l.AjouteRecord(FEEDRAT))->SetAvance(0, 800);
            l.AjouteRecord(SPINDL);
            // Arcs are kept by their circle, as the trajectory records them.
            auto* c = static_cast<RecordMouvementCirculaire*>(l.AjouteRecord(CIRCULAIRE));
            c->m_nG = 2;
            c->m_centre = NCVecteur3D(x, 0, 0);
            c->m_debut = NCVecteur3D(x + 1, 0, 0);
            c->m_fin = NCVecteur3D(x, 1, 0);
            c->m_axe = NCVecteur3D(0, 0, 1);
            c->m_fRayon = 1;
            c->m_fAngle = 1.5707964f;
            const int registres[3] = {0, 1, 2};
            c->AlloueCercle(registres, registres, 3, 4);
            AjouteGroupeUnPoint(l, x + 4);
        }
    });
}

// The state rebuilt at random cursors of a run of register and motion records, with a
// few other kinds among them, from the saved states built after the run.
void BM_CalculeEtatAleatoire(benchmark::State& state)
{
    Machine m;
    ListeRecords* liste = m.machine.CreeListesRecords(0);
    std::mt19937 alea(5);
    for (UINT i = 0; liste->GetNombre() < kRecords; ++i) {
        liste->SetTempsCourant(float(i) * 1e-3f);
        AjouteMouvementLineaire(*liste, float(alea() % 1000));
        if (i % 50 == 0) static_cast<RecordComment*>(liste->AjouteRecord(COMMENT))->m_texte = "bloc";
        if (i % 20 == 0) liste->AjouteRecord(FEEDRAT);
    }
    const auto debutOptim = std::chrono::steady_clock::now();
    liste->CalculeEtatsOptim();
    const double optim = std::chrono::duration<double>(std::chrono::steady_clock::now() - debutOptim).count();
    NCEtat etat;
    MetAJourEtatGammeCourante(etat);
    etat.CreeFiltreRecords()->Set(NCFiltreRecords::DUREES_BLOC, false);
    std::vector<Indice> curseurs;
    for (int k = 0; k < kCurseurs; ++k) curseurs.emplace_back(liste, UINT(alea() % liste->GetNombre()), 0);
    double secondes = 0;
    std::vector<double> durees;
    for (auto _ : state) {
        durees.clear();
        for (const Indice& c : curseurs) {
            const auto debut = std::chrono::steady_clock::now();
            liste->CalculeEtat(c, etat);
            durees.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
        }
        benchmark::DoNotOptimize(etat.GetTemps());
    }
    for (double d : durees) secondes += d;
    std::sort(durees.begin(), durees.end());
    state.counters["us/rebuild"] = secondes / kCurseurs * 1e6;
    state.counters["us/rebuild p99"] = durees[durees.size() * 99 / 100] * 1e6;
    state.counters["us/rebuild max"] = durees.back() * 1e6;
    state.counters["saved states"] = double(liste->GetEtatsOptim()->GetNombre());
    state.counters["s saved-state build"] = optim;
}

} // namespace

BENCHMARK(BM_AjouteMouvements)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AjouteRegistresEtMouvements)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AjouteGroupesUnPoint)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AjouteMelangeFraisage)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculeEtatAleatoire)->Iterations(1)->Unit(benchmark::kMillisecond);
