// A plan recalculated end to end on the sample three-axis mill of the default installation:
// ISO milling programs of ten thousand, a hundred thousand and a million blocks (lines, arcs
// by centre and by radius, feed and spindle words, rapids) through plan execution into the plan's store: main program,
// channel controller, block moves, the four record processors, statistics. Beside it,
// LinuxCNC's standalone RS-274 interpreter (rs274) on the same program, when installed.
// Memory: the resident size the run adds (the stores stay with the plan), counted in anonymous
// pages, so that the code and data files a first run pages in are not taken for bytes a block
// (they are shown apart); the peak the run reaches above where it started, in the same pages;
// the heap it adds (counted by the allocator, so that pages freed by earlier runs do not hide
// it), the recorded size and the heap the saved states hold, each per block; the sizes show
// how they grow.
// With ORVANIX_PLAN_EMPREINTE set, a hash of the records each run made is printed; with
// ORVANIX_PLAN_DETAIL set, the records' bytes a block by kind (the record and its tables) and
// the store's own (sequence and chunk heads).
// Speed: ours in the thread's processor time, rs274's in wall time (its start included) and in
// the processor time of the child, which a loaded machine disturbs least; both in turn on the
// same program, with their ratio beside its goal (PlanContreRs274).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/InstallationBench.h"
#include "bench/Rs274.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "legacy/decoder/RunDecodeur.h"
#include "legacy/kernel/NoyauAncien.h"

#include "machine/records/ListeRecords.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "machine/records/RecordsMouvement.h"
#include "machine/running/NCMachineMove.h"
#include "plan/elements/NCGammeMachine.h"

namespace {

namespace fs = bench::fs;

// The installation copied into a fresh folder and the demo user logged in; the demo folder,
// empty when the installation cannot start. The folder goes when the program ends.
const fs::path& Demo()
{
    static const bench::Installation installation("plan_bench");
    return installation.Demo();
}

// The program of a number of blocks: a header, a loop of five moves (a line, a counter-clockwise
// quarter, a line with a new feed and spindle speed, a clockwise arc by radius, a rapid back) and
// M30. With decimal points, every length carries one, as a FANUC tape writes it (a FANUC control
// reads a length without one in thousandths).
void EcritProgramme(std::ostream& f, int nombreBlocs, bool decimales)
{
    const char* tete[] = {"(UN MILLION DE BLOCS)", "G21 G90 G17 G94", "T1 M6", "S3000 M3",
                          "G0 X0 Y0 Z5",           "G1 Z-1 F300"};
    const char* boucle[] = {"G1 X10 Y0 F500", "G3 X20 Y10 I0 J10", "G1 X20 Y20 F800 S3200", "G2 X10 Y30 R10",
                            "G0 X0 Y0 S3000"};
    const char* teteFanuc[] = {"(UN MILLION DE BLOCS)", "G21 G90 G17 G94", "T1 M6", "S3000 M3",
                               "G0 X0. Y0. Z5.",        "G1 Z-1. F300"};
    const char* boucleFanuc[] = {"G1 X10. Y0. F500", "G3 X20. Y10. I0. J10.", "G1 X20. Y20. F800 S3200",
                                 "G2 X10. Y30. R10.", "G0 X0. Y0. S3000"};
    int n = 0;
    for (const char* l : decimales ? teteFanuc : tete) f << l << '\n', ++n;
    for (int i = 0; n < nombreBlocs - 1; ++i, ++n) f << (decimales ? boucleFanuc : boucle)[i % 5] << '\n';
    f << "M30\n";
}

// The program of a number of blocks and its plan written in the demo folder; the plan's path,
// empty when the installation cannot start.
std::string Plan(int nombreBlocs)
{
    const fs::path& demo = Demo();
    if (demo.empty()) return {};
    const std::string nom = "blocs" + std::to_string(nombreBlocs);
    if (!fs::exists(demo / ("Gammes/" + nom + ".ovn"))) {
        {
            std::ofstream f(demo / ("ISO/" + nom + ".iso"), std::ios::binary);
            EcritProgramme(f, nombreBlocs, false);
        }
        std::ofstream(demo / ("Gammes/" + nom + ".ovn"), std::ios::binary)
            << "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n\n[General]\n\nbatch = 0\n\n"
               "[element gamme machine]\n\nnom = fraiseuse3.mch\nm_use = 1\nNumero Table = 0\nNumero Machine = 0\n\n"
               "[element gamme librairie outils]\n\nnom = fraisage.lib\nm_use = 1\n\n"
               "[element gamme programme iso]\n\nnom = "
            << nom << ".iso\nm_use = 1\n";
    }
    return (demo / ("Gammes/" + nom + ".ovn")).string();
}

size_t TasUtilise() { return mallinfo2().uordblks + mallinfo2().hblkhd; }

// A hash of a store's records: each one's text, and the bits of the time of each of its
// sub-steps and, for a motion of several points, of each point's values: builds that must
// record alike print the same value (with ORVANIX_PLAN_EMPREINTE set).
uint64_t EmpreinteRecords(const NCConsult::ListeRecords& liste)
{
    uint64_t h = 1469598103934665603ull;
    const auto mot = [&h](uint64_t m) {
        h = (h ^ m) * 0x100000001b3ull;
        h ^= h >> 29;
    };
    const auto bits = [](float f) {
        uint32_t b;
        std::memcpy(&b, &f, sizeof b);
        return uint64_t(b);
    };
    for (UINT n = 0; n < liste.GetNombre(); ++n) {
        NCConsult::Record* r = liste.GetRecord(n);
        CString texte;
        r->Ecrit(texte);
        for (const char* c = texte.c_str(); *c; ++c) mot(uint64_t(uint8_t(*c)));
        const UINT pas = r->GetNombrePas();
        for (UINT p = 0; p < pas; ++p) mot(bits(r->GetTemps(p)));
        const int k = r->GetType();
        if (k != NCConsult::GROUPE && k != NCConsult::CIRCULAIRE && k != NCConsult::PASSANT &&
            k != NCConsult::RESET_POSITION)
            continue;
        const auto* g = static_cast<const NCConsult::RecordMouvementGroupe*>(r);
        for (UINT p = 0; p < g->GetNombrePas(); ++p) {
            mot(bits(g->GetTempsPoint(p)));
            if (g->HasNominal())
                for (UINT i = 0; i < g->GetNombreRegistres(); ++i) mot(bits(g->LitValeur(p, i)));
        }
    }
    return h;
}

// The records' bytes a block by kind, then the sequence's and the lists' own, to stderr.
void EcritDetail(const NCConsult::ListeRecords& liste, int nombreBlocs)
{
    std::vector<double> octets(NCConsult::NB_TYPES_RECORDS, 0.0), nombres(NCConsult::NB_TYPES_RECORDS, 0.0);
    double records = 0;
    for (UINT n = 0; n < liste.GetNombre(); ++n) {
        const NCConsult::Record* r = liste.GetRecord(n);
        const UINT taille = liste.GetTailleRecord(r);
        octets[size_t(r->GetType())] += taille;
        nombres[size_t(r->GetType())] += 1;
        records += taille;
    }
    for (int k = 0; k < NCConsult::NB_TYPES_RECORDS; ++k)
        if (nombres[size_t(k)] > 0)
            std::fprintf(stderr, "  %-16s %.3f a block, %.1f bytes each, %.1f bytes a block\n",
                         NCConsult::NomsRecords[k], nombres[size_t(k)] / nombreBlocs,
                         octets[size_t(k)] / nombres[size_t(k)], octets[size_t(k)] / nombreBlocs);
    std::fprintf(stderr, "  records %.1f, whole store %.1f bytes a block\n", records / nombreBlocs,
                 double(liste.GetTailleMemoire()) / nombreBlocs);
}

// Heap bytes the saved states of a store hold: freed, then made again by the same replay (a
// copy of one saved state does not hold all that the replay gives each).
double OctetsEtatsOptim(NCConsult::ListeRecords& liste)
{
    NCConsult::EtatOptim* etats = liste.GetEtatsOptim();
    if (!etats || etats->GetNombre() == 0) return 0;
    etats->Vide();
    const size_t sans = TasUtilise();
    liste.CalculeEtatsOptim();
    return double(TasUtilise()) - double(sans);
}

// Resident sizes of the process in kB, from /proc/self/status.
struct Residents {
    long anonymes = 0; // heap and anonymous maps
    long fichiers = 0; // code and mapped files
    long total = 0;
    long pic = 0; // the peak since the last reset
};

Residents LitResidents()
{
    Residents r;
    std::ifstream f("/proc/self/status");
    std::string ligne;
    auto champ = [&ligne](const char* nom, long& valeur) {
        const size_t n = std::strlen(nom);
        if (ligne.compare(0, n, nom) == 0) valeur = std::atol(ligne.c_str() + n);
    };
    while (std::getline(f, ligne)) {
        champ("RssAnon:", r.anonymes);
        champ("RssFile:", r.fichiers);
        champ("VmRSS:", r.total);
        champ("VmHWM:", r.pic);
    }
    return r;
}

// Sets the peak back to the present resident size; false when the system does not allow it.
bool RemetPic() { return static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5" << std::flush); }

void RecalculPlan(benchmark::State& state)
{
    const int nombreBlocs = int(state.range(0));
    const std::string plan = Plan(nombreBlocs);
    if (plan.empty()) {
        state.SkipWithError("the installation does not start");
        return;
    }
    long blocs = 0;
    double octetsResidents = 0, octetsFichiers = 0, octetsPic = -1, octetsTas = 0, octetsRecords = 0, octetsEtats = 0;
    UINT records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto gamme = std::make_unique<NCGammeSelection>();
        SetGammeCourante(gamme.get());
        if (gamme->Charge(CheminWindows(plan.c_str())) != 0 || !gamme->ChargeTout()) {
            state.SkipWithError("the plan does not open");
            return;
        }
        gamme->PrepareExecution();
        const bool pic = RemetPic();
        const Residents avant = LitResidents();
        const size_t tasAvant = TasUtilise();
        state.ResumeTiming();

        gamme->Recalcule(0);

        state.PauseTiming();
        const Residents apres = LitResidents();
        const size_t tasApres = TasUtilise();
        NCConsult::ListeRecords* liste = gamme->GetListeRecordsCourante();
        NCMachineMove* machine = gamme->GetMachine(0)->GetMachineMove();
        if (!liste || machine->GetStatistique(0)->m_nErreurs != 0) {
            state.SkipWithError("the plan did not run without errors");
            return;
        }
        records = liste->GetNombre();
        octetsResidents = double(apres.anonymes - avant.anonymes) * 1024.0 / nombreBlocs;
        octetsFichiers = double(apres.fichiers - avant.fichiers) * 1024.0 / nombreBlocs;
        // The peak counts every page; the file pages the run added are taken off.
        if (pic) octetsPic = double(apres.pic - avant.total - (apres.fichiers - avant.fichiers)) * 1024.0 / nombreBlocs;
        octetsTas = (double(tasApres) - double(tasAvant)) / nombreBlocs;
        octetsRecords = double(machine->GetStatistique(0)->m_nTailleRecords) / nombreBlocs;
        if (std::getenv("ORVANIX_PLAN_EMPREINTE"))
            std::fprintf(stderr, "records of %d blocks: %u, hash %016llx\n", nombreBlocs, liste->GetNombre(),
                         static_cast<unsigned long long>(EmpreinteRecords(*liste)));
        if (std::getenv("ORVANIX_PLAN_DETAIL")) EcritDetail(*liste, nombreBlocs);
        octetsEtats = OctetsEtatsOptim(*liste) / nombreBlocs;
        blocs += nombreBlocs;
        SetGammeCourante(nullptr);
        gamme.reset();
        state.ResumeTiming();
    }
    state.counters["blocks/s"] = benchmark::Counter(double(blocs), benchmark::Counter::kIsRate);
    state.counters["records"] = double(records);
    state.counters["resident bytes/block"] = octetsResidents;
    state.counters["file pages bytes/block"] = octetsFichiers;
    if (octetsPic >= 0) state.counters["peak resident bytes/block"] = octetsPic;
    state.counters["heap bytes/block"] = octetsTas;
    state.counters["record bytes/block"] = octetsRecords;
    state.counters["saved-state bytes/block"] = octetsEtats;
    state.counters["goal resident bytes/block"] = 150.0;
}
BENCHMARK(RecalculPlan)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(10000)->Arg(100000)->Arg(1000000);

double SecondesFil()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double SecondesMur()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double Mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The thread's processor seconds of one recalculation of the plan (opened beforehand), and
// its real seconds in mur when given; -1 when it does not open or runs with errors.
double SecondesPlan(const std::string& plan, double* mur = nullptr)
{
    auto gamme = std::make_unique<NCGammeSelection>();
    SetGammeCourante(gamme.get());
    double secondes = -1;
    if (gamme->Charge(CheminWindows(plan.c_str())) == 0 && gamme->ChargeTout()) {
        gamme->PrepareExecution();
        const double debut = SecondesFil(), debutMur = SecondesMur();
        gamme->Recalcule(0);
        secondes = SecondesFil() - debut;
        if (mur) *mur = SecondesMur() - debutMur;
        NCMachineMove* machine = gamme->GetMachine(0)->GetMachineMove();
        if (!gamme->GetListeRecordsCourante() || machine->GetStatistique(0)->m_nErreurs != 0) secondes = -1;
    }
    SetGammeCourante(nullptr);
    return secondes;
}

// The thread's processor seconds of the older decoder's run of a tape with the installation's
// FANUC configuration, from a kernel opened beforehand; -1 when it does not start, or the run
// reports an error or reads another count of blocks.
double SecondesDecodeur(const std::string& bande, int nombreBlocs, size_t* enregistrements)
{
    const fs::path legacy = Demo().parent_path().parent_path() / "legacy";
    auto k = std::make_unique<NoyauAncien>();
    if (OuvreNoyau(*k, legacy.string().c_str()) != 0) return -1;
    double secondes = -1;
    if (ChargeConfigurationDecodeur(*k, (legacy / "decodeur/fanuc.cfg").string()) == 0) {
        k->run.dossier = (fs::path(bande).parent_path() / "").string();
        const double debut = SecondesFil();
        const ResultatDecodage r = DecodeBandeComplete(*k, bande, 0);
        secondes = SecondesFil() - debut;
        if (!r.ouvert || r.erreurs != 0 || r.blocs != nombreBlocs) secondes = -1;
        if (enregistrements) *enregistrements = k->trajet.enregistrements.size();
    }
    FermeNoyau(*k);
    return secondes;
}

// The older decoder on the same program as a FANUC tape, beside plan execution: the two in
// turn, seven times, each in the thread's processor time (the start of the kernel and the
// opening of the plan left out). The decoder's blocks a second and its time over plan
// execution's (the median of the pairs, goal at most 1).
void DecodeurAncien(benchmark::State& state)
{
    const int nombreBlocs = int(state.range(0));
    const std::string plan = Plan(nombreBlocs);
    if (plan.empty()) {
        state.SkipWithError("the installation does not start");
        return;
    }
    const fs::path bande = Demo() / ("ISO/blocs" + std::to_string(nombreBlocs) + "_fanuc.nc");
    if (!fs::exists(bande)) {
        std::ofstream f(bande, std::ios::binary);
        EcritProgramme(f, nombreBlocs, true);
    }
    std::vector<double> rapports, decodeur, execution;
    size_t enregistrements = 0;
    for (auto _ : state) {
        for (int paire = 0; paire < 7; ++paire) {
            // Each goes first in turn, so that neither always meets the other's leftovers.
            double p = 0, d = 0;
            if (paire % 2 == 0) {
                p = SecondesPlan(plan);
                d = SecondesDecodeur(bande.string(), nombreBlocs, &enregistrements);
            } else {
                d = SecondesDecodeur(bande.string(), nombreBlocs, &enregistrements);
                p = SecondesPlan(plan);
            }
            if (p <= 0 || d <= 0) {
                state.SkipWithError(p <= 0 ? "the plan did not run without errors" : "the tape did not run cleanly");
                return;
            }
            execution.push_back(p);
            decodeur.push_back(d);
            rapports.push_back(d / p);
        }
    }
    state.counters["decoder blocks/s"] = double(nombreBlocs) / Mediane(decodeur);
    state.counters["plan blocks/s"] = double(nombreBlocs) / Mediane(execution);
    state.counters["decoder records"] = double(enregistrements);
    state.counters["time vs plan"] = Mediane(rapports);
    state.counters["min time vs plan"] = *std::min_element(rapports.begin(), rapports.end());
    state.counters["max time vs plan"] = *std::max_element(rapports.begin(), rapports.end());
    state.counters["goal time vs plan"] = 1.0;
}
BENCHMARK(DecodeurAncien)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(100000);

// The plan of a number of blocks and its program as rs274 reads it (the same text under .ngc,
// beside it); empty, the benchmark skipped, when rs274 or the installation is missing.
std::string ProgrammeRs274(benchmark::State& state, int nombreBlocs, std::string& plan)
{
    plan = Plan(nombreBlocs);
    if (!rs274::Installe() || plan.empty()) {
        state.SkipWithError("rs274 (linuxcnc-uspace) is not installed");
        return {};
    }
    const fs::path iso = fs::path(plan).parent_path().parent_path() / "ISO" / fs::path(plan).stem();
    const std::string programme = iso.string() + ".ngc";
    fs::copy_file(iso.string() + ".iso", programme, fs::copy_options::overwrite_existing);
    return programme;
}

// rs274 -g on the same program, its canonical commands to /dev/null.
void Rs274(benchmark::State& state)
{
    const int nombreBlocs = int(state.range(0));
    std::string plan;
    const std::string programme = ProgrammeRs274(state, nombreBlocs, plan);
    if (programme.empty()) return;
    long blocs = 0;
    double secondesCpu = 0;
    for (auto _ : state) {
        double cpu = 0;
        if (!rs274::Lance(programme, &cpu)) {
            state.SkipWithError("rs274 did not run");
            return;
        }
        secondesCpu += cpu;
        blocs += nombreBlocs;
    }
    state.counters["blocks/s"] = benchmark::Counter(double(blocs), benchmark::Counter::kIsRate);
    if (secondesCpu > 0) state.counters["cpu blocks/s"] = double(blocs) / secondesCpu;
}
BENCHMARK(Rs274)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime()->Arg(10000)->Arg(100000)->Arg(1000000);

// Plan execution and rs274 on the same program in turn, five pairs, each going first in turn:
// rs274's time over ours (the median of the pairs), ours in the thread's processor time and
// real time against rs274's processor time (its child's) and real time (its start
// included), beside the goal of 1.5; processor time is what a loaded machine disturbs least.
void PlanContreRs274(benchmark::State& state)
{
    const int nombreBlocs = int(state.range(0));
    std::string plan;
    const std::string programme = ProgrammeRs274(state, nombreBlocs, plan);
    if (programme.empty()) return;
    std::vector<double> processeur, reel, nousCpu, nousMur;
    for (auto _ : state) {
        for (int paire = 0; paire < 5; ++paire) {
            double cpu = 0, mur = 0, murRs = 0;
            const auto rs = [&] {
                const double debut = SecondesMur();
                const bool lance = rs274::Lance(programme, &cpu);
                murRs = SecondesMur() - debut;
                return lance;
            };
            double p = -1;
            bool lance = false;
            if (paire % 2 == 0) {
                p = SecondesPlan(plan, &mur);
                lance = rs();
            } else {
                lance = rs();
                p = SecondesPlan(plan, &mur);
            }
            if (p <= 0 || !lance || cpu <= 0) {
                state.SkipWithError(p <= 0 ? "the plan did not run without errors" : "rs274 did not run");
                return;
            }
            nousCpu.push_back(p);
            nousMur.push_back(mur);
            processeur.push_back(cpu / p);
            reel.push_back(murRs / mur);
        }
    }
    state.counters["plan cpu blocks/s"] = double(nombreBlocs) / Mediane(nousCpu);
    state.counters["plan real blocks/s"] = double(nombreBlocs) / Mediane(nousMur);
    state.counters["speed vs rs274 cpu"] = Mediane(processeur);
    state.counters["min speed vs rs274 cpu"] = *std::min_element(processeur.begin(), processeur.end());
    state.counters["speed vs rs274 real"] = Mediane(reel);
    state.counters["goal speed vs rs274"] = 1.5;
}
BENCHMARK(PlanContreRs274)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime()->Arg(100000)->Arg(1000000);

} // namespace
