// The kit's cut job as an NC program on the sample three-axis mill: the 100 x 100 x 30 mm
// block and the 10,000 moves of the 10 mm ball's pocket, recalculated into records and
// replayed through the display steps with the solid kit engine and with the Z-buffer engine.
// Each reports its moves a second, the memory of its stock and the removed volume against the
// exact volume at 0.1 mm. The argument is the display step in blocks (0: no display): the
// kit's display meshes the changed parts of the stock again. Rates are over real time: the
// Z-buffer engine cuts on every core, the kit on one. With a display every block, the kit's
// run reports its time against the run without display over real time beside the goal of at
// most 1.5, and over processor time beside the goal of at most 2.5 (the medians of
// ORVANIX_KIT_PAIRES pairs when set), and
// the real time of its first display and of each display after it, beside what the goal leaves
// those.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/InstallationBench.h"
#include "bench/PocheEssai.h"
#include "bench/Processeur.h"
#include "core/containers/NCListeTabFixe.h"
#include "engines/kit/MWFuncsLib.h"
#include "engines/kit/NCObjetLw.h"
#include "engines/kit/dexel/NCKitDexel.h"
#include "engines/kit/dexel/NCSolideDexel.h"
#include "engines/simulation/NCEtatPas.h"
#include "engines/simulation/NCIterateurSimuLw.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "geometry/mesh/NCCollisionFixe.h"
#include "machine/records/ListeRecords.h"
#include "plan/elements/NCGammeMachine.h"
#include "scene/gl/CGL.h"
#include "scene/settings/NCAffichageParam.h"

namespace {

constexpr double kCellule = 0.1;
// The block stands 20 mm from the machine's zero in X and Y, where the tool starts low: the
// tool rises there first, so its rapids leave the block untouched.
constexpr double kDecalage = 20.0;

// The pocket's tip positions; ORVANIX_KIT_MOUVEMENTS keeps only its first moves, for a short
// run under a profiler.
std::vector<poche::Point> Chemin()
{
    std::vector<poche::Point> c = poche::Poche();
    if (const char* n = std::getenv("ORVANIX_KIT_MOUVEMENTS"))
        if (std::atoi(n) > 0 && size_t(std::atoi(n)) + 1 < c.size()) c.resize(size_t(std::atoi(n)) + 1);
    return c;
}

// The installation with the block, the 10 mm ball as tool 2, the pocket's program and plan.
NCGammeSelection* Gamme()
{
    static std::unique_ptr<NCGammeSelection> gamme = []() -> std::unique_ptr<NCGammeSelection> {
        static const bench::Installation installation("simkit_bench");
        const bench::fs::path demo = installation.Demo();
        if (demo.empty()) return nullptr;
        bench::EcritBrutEtBille(demo, "poche100.rgh", "20.000000 20.000000 0.000000", "120.000000 120.000000 30.000000",
                                "poche.lib");
        {
            std::ofstream f(demo / "ISO/poche100.iso", std::ios::binary);
            const std::vector<poche::Point> c = Chemin();
            char ligne[96];
            std::snprintf(ligne, sizeof ligne, "G0 X%.3f Y%.3f Z%.3f\n", c[0].x + kDecalage, c[0].y + kDecalage,
                          c[0].z);
            f << "(POCHE BILLE 10)\nG21 G90 G17 G94\nT2 M6\nS8000 M3\nG0 Z60\n" << ligne;
            for (size_t i = 1; i < c.size(); ++i) {
                std::snprintf(ligne, sizeof ligne, "G1 X%.3f Y%.3f Z%.3f%s\n", c[i].x + kDecalage, c[i].y + kDecalage,
                              c[i].z, i == 1 ? " F3000" : "");
                f << ligne;
            }
            f << "G0 Z60\nM5\nM30\n";
        }
        bench::EcritPlan(demo, "poche100.ovn", "poche.lib", "poche100.rgh", "poche100.iso");
        return bench::Gamme(demo, "poche100.ovn", NCGammeSimulation::SIMULATION_KIT);
    }();
    return gamme.get();
}

double Exact()
{
    static const double exact = poche::VolumeExact(Chemin(), kCellule);
    return exact;
}

double Mouvements() { return double(Chemin().size() - 1); }

// The view of the Z-buffer run: two cells a pixel, 0.1 mm cells over the block.
CGL& Vue()
{
    static CGL vue;
    vue.SetTaille(1000, 1000);
    vue.SetEtendueVue(100.0f);
    return vue;
}

// The real time of the displays of a run (s): the first, which meshes and sends the whole
// stock, and those after it, with their count.
struct TempsAffichage {
    double premier = 0.0, suivants = 0.0;
    int nombre = 0;
};

// With ORVANIX_KIT_EMPREINTE=n, the kit's block meshes of the stock are hashed after each of
// its first n displays, and so are the stock objects' pieces (what the views draw and the
// collision tests read), and both hashes printed at the end of the run: builds that must mesh
// and send alike (threads or not, a change to the meshing or the sending) print the same
// values.
struct Empreinte {
    int reste = 0;
    uint64_t valeur = 1469598103934665603ull;
    uint64_t pieces = 1469598103934665603ull;
    static void Mot(uint64_t& h, uint64_t m)
    {
        h = (h ^ m) * 0x100000001b3ull;
        h ^= h >> 29;
    }
    void Mot(uint64_t m) { Mot(valeur, m); }
    // Eight bytes at a time, the last ones padded with zeros, then the count.
    static void Octets(uint64_t& h, const void* donnees, size_t n)
    {
        const auto* octets = static_cast<const unsigned char*>(donnees);
        for (size_t i = 0; i < n; i += 8) {
            uint64_t m = 0;
            std::memcpy(&m, octets + i, std::min<size_t>(8, n - i));
            Mot(h, m);
        }
        Mot(h, n);
    }
    template <class T>
    void Ajoute(const std::vector<T>& v)
    {
        Octets(valeur, v.data(), v.size() * sizeof(T));
    }
    // A piece's faces, their corners, normals, colours and cut numbers, its points (their
    // coordinates alone) and its box.
    void AjoutePiece(const NCCollisionFixe& p)
    {
        const size_t F = size_t(std::max(0, p.m_nNbFaces)), V = size_t(std::max(0, p.m_nNbPoints));
        Mot(pieces, F);
        if (F > 0) {
            Octets(pieces, p.m_pNbSommetsFaces, F);
            Octets(pieces, p.m_pIndicesSommets, size_t(p.m_nNbIndicesSommets) * sizeof(int));
            Octets(pieces, p.m_pIndicesNormales, size_t(p.m_nNbIndicesNormales) * sizeof(int));
            for (int n = 0; n < p.m_nNbNormales; ++n) Octets(pieces, &p.m_pNormales[n].x, 3 * sizeof(float));
            Octets(pieces, p.m_pCouleursFacettes, F * sizeof(uint32_t));
            Octets(pieces, p.m_pValeursFacettes, F * sizeof(uint32_t));
        }
        for (size_t s = 0; s < V; ++s) Octets(pieces, &p.m_pPoints[s].x, 3 * sizeof(float));
        const float boite[6] = {p.m_min.x, p.m_min.y, p.m_min.z, p.m_max.x, p.m_max.y, p.m_max.z};
        Octets(pieces, boite, sizeof boite);
    }
    void Prend()
    {
        if (reste <= 0) return;
        --reste;
        auto& kit = static_cast<NCKitDexel&>(KitDexel());
        kit.AttendsMiseAJour();
        const NCPrimitiveDexel* brut = kit.Primitive(GetMWFuncsLib().GetBrut(0));
        if (!brut) return;
        for (const auto& [b, m] : brut->maillages) {
            Mot(uint64_t(b));
            Ajoute(m.sommets);
            Ajoute(m.cles);
            Ajoute(m.triangles);
            Ajoute(m.coupes);
            Ajoute(m.materiaux);
            Ajoute(m.marques);
            Ajoute(m.aretes);
        }
        NCListeS<NCObjetLw*>* objets = GetMWFuncsLib().GetListeObjetsLw();
        for (UINT o = 0; objets && o < objets->GetNombre(); ++o) {
            NCObjetLw* objet = *objets->Element(o);
            NCListeTabFixe<NCCollisionFixe>* liste = objet ? objet->GetListeCollisionFixe() : nullptr;
            for (UINT i = 0; liste && i < liste->GetNombre(); ++i) AjoutePiece(*liste->Element(i));
        }
    }
};

// The engine stepped from its start to its end as the thread's loop steps it.
template <class Moteur>
void Joue(Moteur& moteur, NCGammeSelection& g, TempsAffichage* temps = nullptr)
{
    Empreinte empreinte;
    const char* n = std::getenv("ORVANIX_KIT_EMPREINTE");
    if (temps && n) empreinte.reste = std::atoi(n);
    const int displays = empreinte.reste;
    NCEtatPas pas(g.GetAffichageParam());
    while (!moteur.IsFini()) {
        moteur.Pas(pas);
        if (pas.IsAffichageDu()) {
            const auto debut = std::chrono::steady_clock::now();
            // As the simulation thread's loop displays a block: the kit's refresh may run beside
            // the next step's cut.
            moteur.MetAJourAffichageBloc();
            if (temps) {
                const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
                (temps->nombre++ == 0 ? temps->premier : temps->suivants) += s;
            }
            empreinte.Prend();
            pas.RAZ();
        }
    }
    // The end of the run waits for the last display, as the simulation thread's does.
    GetMWFuncsLib().AttendsRafraichissement();
    if (displays > 0)
        std::fprintf(stderr, "block meshes after %d displays: hash %016llx, pieces %016llx\n",
                     displays - empreinte.reste, static_cast<unsigned long long>(empreinte.valeur),
                     static_cast<unsigned long long>(empreinte.pieces));
}

// The engine's settings; the display every `blocs` blocks, none for 0.
template <class Moteur>
void Regle(Moteur& moteur, NCGammeSelection& g, int blocs)
{
    NCAffichageParam* affichage = g.GetAffichageParam();
    affichage->SetCalculVolume(true);
    affichage->SetType(blocs > 0 ? NCAffichageParam::MODE_BLOCS : NCAffichageParam::MODE_AUCUN);
    affichage->SetBloc(unsigned(blocs > 0 ? blocs : 1));
    moteur.SetAffichageParam(g.GetAffichageParam());
    moteur.SetAlerteParam(g.GetAlerteParam());
    moteur.SetArretParam(g.GetArretParam());
}

// One run of the kit through the display step (0: none): its real and processor times (s),
// the removed volume and the stock's memory; the benchmark's clock runs during the run alone,
// or not at all unless mesure. Without pieces the kit is given no polygon list: its displays
// mesh the stock but send nothing. False when the engine does not start.
bool Passe(benchmark::State& state, NCGammeSelection& g, int blocs, bool mesure, double& secondes, double& processeur,
           double& retire, double& memoire, TempsAffichage* temps = nullptr, bool pieces = true)
{
    state.PauseTiming();
    auto moteur = std::make_unique<NCIterateurSimuLw>(&g);
    Regle(*moteur, g, blocs);
    moteur->SetMachine(g.GetMachine(0)->GetMachineMove(), g.GetListeRecordsCourante(), false);
    if (!moteur->Initialise()) {
        state.ResumeTiming();
        return false;
    }
    if (!pieces) KitDexel().LiCallBackSet(LI_CALL_VI_POLY_LIST_CREATE, nullptr);
    if (mesure) state.ResumeTiming();
    const auto debut = std::chrono::steady_clock::now();
    const double processeurDebut = bench::Processeur();
    Joue(*moteur, g, temps);
    secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    processeur = bench::Processeur() - processeurDebut;
    if (mesure) state.PauseTiming();
    retire = moteur->GetVolumeEnleve(0);
    auto& kit = static_cast<NCKitDexel&>(KitDexel());
    const NCPrimitiveDexel* brut = kit.Primitive(GetMWFuncsLib().GetBrut(0));
    memoire = brut && brut->dexel ? double(brut->dexel->Memoire()) : 0.0;
    moteur.reset();
    state.ResumeTiming();
    return true;
}

double Mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
}

// The real and processor times of the kit's last run without display (s).
double s_secondesSansAffichage = 0.0, s_processeurSansAffichage = 0.0;

// With a display every block and ORVANIX_KIT_PAIRES at n > 1, the run is n pairs, a run
// without display then one with, and the ratios are the medians of the pairs': on a shared
// machine, runs taken apart differ by as much as a change. Without pieces, the displays send
// nothing (BM_SimulationKitSansPieces): the refreshes' difference with BM_SimulationKit's is
// what the sending to the pieces costs.
void SimulationKit(benchmark::State& state, bool pieces)
{
    NCGammeSelection* g = Gamme();
    if (!g || !g->GetMachine(0)) {
        state.SkipWithError("the installation cannot start");
        return;
    }
    const int blocs = int(state.range(0));
    const char* paires = std::getenv("ORVANIX_KIT_PAIRES");
    const int n = blocs == 1 && paires ? std::max(1, std::atoi(paires)) : 1;
    double retire = 0.0, memoire = 0.0, secondes = 0.0, processeur = 0.0;
    std::vector<double> rapports, rapportsProcesseur, premiers, suivants, sansAffichage;
    for (auto _ : state) {
        for (int paire = 0; paire < n; ++paire) {
            // The pairs' runs without display stay off the benchmark's clock.
            if (n > 1 &&
                !Passe(state, *g, 0, false, s_secondesSansAffichage, s_processeurSansAffichage, retire, memoire)) {
                state.SkipWithError("the kit engine does not start");
                return;
            }
            TempsAffichage temps;
            if (!Passe(state, *g, blocs, true, secondes, processeur, retire, memoire, &temps, pieces)) {
                state.SkipWithError("the kit engine does not start");
                return;
            }
            if (temps.nombre > 1) {
                premiers.push_back(temps.premier);
                suivants.push_back(temps.suivants / (temps.nombre - 1));
            }
            if (blocs == 1 && s_secondesSansAffichage > 0.0 && s_processeurSansAffichage > 0.0) {
                rapports.push_back(secondes / s_secondesSansAffichage);
                rapportsProcesseur.push_back(processeur / s_processeurSansAffichage);
                sansAffichage.push_back(s_secondesSansAffichage);
            }
        }
    }
    poche::Compteurs(state, Mouvements(), retire, Exact(), memoire);
    // The clock ran through the n runs with a display.
    if (n > 1)
        state.counters["moves_per_s"] =
            benchmark::Counter(Mouvements() * n * double(state.iterations()), benchmark::Counter::kIsRate);
    if (blocs == 0 && pieces) {
        s_secondesSansAffichage = secondes;
        s_processeurSansAffichage = processeur;
    }
    // The displays' real time: the first, and the mean of the others in milliseconds, beside
    // what the goal leaves each of the others: half the run without display, less the first.
    if (!premiers.empty()) {
        state.counters["first_display_s"] = Mediane(premiers);
        state.counters["refresh_ms"] = 1e3 * Mediane(suivants);
        if (!sansAffichage.empty())
            state.counters["goal_refresh_ms"] =
                1e3 * ((1.5 - 1.0) * Mediane(sansAffichage) - Mediane(premiers)) / (Mouvements() - 1.0);
    }
    if (!rapports.empty()) {
        state.counters["vs_no_display"] = Mediane(rapports);
        state.counters["vs_no_display_cpu"] = Mediane(rapportsProcesseur);
        state.counters["goal_vs_no_display"] = 1.5;
        state.counters["goal_vs_no_display_cpu"] = 2.5;
        if (n > 1) state.counters["pairs"] = double(n);
    }
}
void BM_SimulationKit(benchmark::State& state) { SimulationKit(state, true); }
void BM_SimulationKitSansPieces(benchmark::State& state) { SimulationKit(state, false); }
BENCHMARK(BM_SimulationKit)->Arg(0)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_SimulationKitSansPieces)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_SimulationZBuffer(benchmark::State& state)
{
    NCGammeSelection* g = Gamme();
    if (!g) {
        state.SkipWithError("the installation cannot start");
        return;
    }
    double retire = 0.0, memoire = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto moteur = std::make_unique<NCIterateurSimuZb>(g, &Vue());
        Regle(*moteur, *g, int(state.range(0)));
        moteur->InitIndices(g->GetListeRecordsCourante());
        moteur->Initialise();
        state.ResumeTiming();
        Joue(*moteur, *g);
        moteur->BilanVolumes();
        state.PauseTiming();
        retire = moteur->GetVolumeEnleve();
        memoire = poche::MemoireGrille(*moteur->GetSession(0).GetGrille(0));
        moteur.reset();
        state.ResumeTiming();
    }
    poche::Compteurs(state, Mouvements(), retire, Exact(), memoire);
}
BENCHMARK(BM_SimulationZBuffer)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
