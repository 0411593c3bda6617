// Load and save of a process plan of 5,000 elements: machines with their tool libraries,
// stock, fixtures, parts, initialisations, programs in channel blocks, and the position
// changes, mounts and saves that refer to the stock.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "machine/running/NCMachineEnviron.h"
#include "plan/elements/NCGammeChgPosition.h"
#include "plan/elements/NCGammeElementMep.h"
#include "plan/elements/NCGammeInitialisation.h"
#include "plan/elements/NCGammeReference.h"
#include "plan/elements/NCGammeSauvegarde.h"
#include "plan/process/NCGamme.h"

namespace {

// A multiple of the 25 entries of kBloc, so the plan holds 200 whole blocks and each channel
// opened by a TYPE_DEB_CANAL also gets its TYPE_FIN_CANAL.
constexpr int kElements = 5000;

using E = NCGammeElement;

// One machine's share of the plan: 25 elements.
constexpr int kBloc[] = {E::TYPE_MACHINE,
                         E::TYPE_OUTIL_LIB,
                         E::TYPE_BRUT,
                         E::TYPE_BRIDE,
                         E::TYPE_PIECE,
                         E::TYPE_INITIALISATION,
                         E::TYPE_DEB_CANAL,
                         E::TYPE_PROGRAMME_ISO,
                         E::TYPE_MONTAGE,
                         E::TYPE_PROGRAMME_ISO,
                         E::TYPE_CHG_POSITION,
                         E::TYPE_PROGRAMME_ISO,
                         E::TYPE_FIN_CANAL,
                         E::TYPE_DEB_CANAL,
                         E::TYPE_PROGRAMME_ISO,
                         E::TYPE_SEMAPHORE,
                         E::TYPE_PROGRAMME_ISO,
                         E::TYPE_FIN_CANAL,
                         E::TYPE_SAUVEGARDE,
                         E::TYPE_DEMONTAGE,
                         E::TYPE_SOL,
                         E::TYPE_PROGRAMME_APT,
                         E::TYPE_GAMME,
                         E::TYPE_ACTIVATION_MACHINE,
                         E::TYPE_DEB_SYNCHRO_MACHINE};

// Works in two passes: the first creates the elements by cycling through kBloc, the second fills
// the initialisations' environments once the elements are numbered.
void Remplit(NCGamme& gamme)
{
    CString nom;
    for (int i = 0; i < kElements; ++i) {
        const int type = kBloc[i % std::size(kBloc)];
        NCGammeElement* e = gamme.CreerElement(type);
        // The index keeps the names distinct: element 7 becomes element_7_op.dat, element 0
        // element_0_objet.dat.
        nom.Format("element_%d_%s.dat", i, type == E::TYPE_PROGRAMME_ISO ? "op" : "objet");
        e->SetNom(nom);
        gamme.AjouteElement(e);
        if (e->IsMep()) static_cast<NCGammeElementMep*>(e)->GetMiseEnPosition().SetTranslation(2, float(i) * 0.5f);
        // Rounds i down to the start of its block and adds 2, the place of TYPE_BRUT in kBloc. For
        // i = 33, a TYPE_MONTAGE, 33 - 8 + 2 = 27, the stock of the second block. Moving TYPE_BRUT
        // within kBloc means changing this 2 as well.
        if (auto* r = dynamic_cast<NCGammeReference*>(e)) r->SetReference(i - i % int(std::size(kBloc)) + 2);
        if (auto* s = dynamic_cast<NCGammeSauvegarde*>(e)) s->SetNomFichier("usine");
        if (auto* c = dynamic_cast<NCGammeChgPosition*>(e)) c->GetMiseEnPosition().SetRotationRadians(2, 1.5f);
    }
    gamme.NumeroteElements();
    for (NCIterateurGamme it(gamme, false); !it.EstFini(); it.Suivant()) {
        // This test is what makes the static_cast below valid.
        if (it.GetType() != E::TYPE_INITIALISATION) continue;
        auto* init = static_cast<NCGammeInitialisation*>(it.GetElement());
        init->Initialise();
        NCMachineEnviron& env = *init->GetEnvironnement();
        env.SetUseOrigines(true);
        env.GetOrigines().Dimensionne(6, 5);
        env.AjouteBloc("G90 G54");
        env.AjouteOpskip(true);
    }
}

// Both benchmarks write to this one path and remove it when done; the process id keeps two runs at
// the same time apart.
std::string CheminBanc()
{
    return (std::filesystem::temp_directory_path() / ("orvanix_bench_gamme_" + std::to_string(getpid()) + ".ovn"))
        .string();
}

void BM_SauveGamme(benchmark::State& state)
{
    const std::string chemin = CheminBanc();
    NCGamme gamme;
    Remplit(gamme);
    for (auto _ : state) {
        if (gamme.SauveSous(chemin.c_str()) != 0) state.SkipWithError("save failed");
    }
    // The size is read from the last file saved, so this must come before the remove.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(chemin)));
    // The value given is for one iteration; the library multiplies it by the iterations and
    // divides by the time: 10 saves in 0.5 s show 100,000 elements/s.
    state.counters["elements/s"] = benchmark::Counter(double(kElements), benchmark::Counter::kIsIterationInvariantRate);
    std::filesystem::remove(chemin);
}

// Writes its own input before the timed loop, so it runs equally well when BM_SauveGamme is
// filtered out.
void BM_ChargeGamme(benchmark::State& state)
{
    const std::string chemin = CheminBanc();
    {
        // The inner scope destroys the source plan before timing starts.
        NCGamme source;
        Remplit(source);
        if (source.SauveSous(chemin.c_str()) != 0) {
            state.SkipWithError("save failed");
            return;
        }
    }
    NCGamme gamme;
    for (auto _ : state) {
        // The same plan object is loaded again each time, so the count also catches elements
        // piling up: a second load that appended would give 10,000.
        if (gamme.Charge(chemin.c_str()) != 0 || gamme.GetNombre() != UINT(kElements))
            state.SkipWithError("load failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(chemin)));
    state.counters["elements/s"] = benchmark::Counter(double(kElements), benchmark::Counter::kIsIterationInvariantRate);
    std::filesystem::remove(chemin);
}

} // namespace

// No iteration count is set, so the library chooses it from the measured time.
BENCHMARK(BM_SauveGamme)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChargeGamme)->Unit(benchmark::kMillisecond);
