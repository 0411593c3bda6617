// Block decoding and program execution: a one-million-block ISO milling program (G0 to G3
// with F and S words) loaded, decoded and run through the milling definition of
// bench/data/fraisage_iso into the channel's record store; beside it, the standalone RS-274
// interpreter of LinuxCNC (rs274) on the same program, when it is installed.
// The moves go through the controller's own block motion into the store.
#include <benchmark/benchmark.h>

#include "bench/Rs274.h"

#include <chrono>
#include <fcntl.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "controller/programs/CProgram.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "machine/model/tests/MachinesDefinition.h"
#include "machine/records/ListeRecords.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/InitialiseEtatMachines.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatCanal.h"

namespace {

constexpr int kBlocs = 1000000;

namespace fs = std::filesystem;

// The run's temporary folder, removed when the program ends.
struct DossierTemporaire {
    fs::path chemin = fs::temp_directory_path() / ("orvanix_decodage_" + std::to_string(::getpid()));
    DossierTemporaire() { fs::create_directories(chemin); }
    ~DossierTemporaire()
    {
        std::error_code erreur;
        fs::remove_all(chemin, erreur);
    }
};

const fs::path& Dossier()
{
    static const DossierTemporaire d;
    return d.chemin;
}

// The program: a header, a loop of five moves (a line, a counter-clockwise quarter, a line
// with a new spindle speed, a clockwise arc, a rapid back) repeated, and M2.
const std::string& Programme()
{
    static const std::string chemin = [] {
        const fs::path p = Dossier() / "fraisage.ngc";
        std::ofstream f(p, std::ios::binary);
        const char* tete[] = {"G21 G90 G17 G94", "S1000 M3", "G0 X0 Y0 Z5", "G1 Z-1 F300"};
        const char* boucle[] = {"G1 X10 Y0 F500", "G3 X20 Y10 I0 J10", "G1 X20 Y20 F800 S1200", "G2 X10 Y30 I-10 J0",
                                "G0 X0 Y0 S1500"};
        int n = 0;
        for (const char* l : tete) f << l << '\n', ++n;
        for (int i = 0; n < kBlocs - 1; ++i, ++n) f << boucle[i % 5] << '\n';
        f << "M2\n";
        return p.string();
    }();
    return chemin;
}

std::string Definition() { return std::string(ORVANIX_SOURCE_DIR) + "/bench/data/fraisage_iso/control.lvo"; }

void DecodageIso(benchmark::State& state)
{
    const std::string programme = Programme();
    long blocs = 0;
    UINT records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        NCMachineMove machine;
        essai::FraiseuseTroisAxes(*machine.GetMachine());
        machine.MetAJourCanaux();
        if (NCMachineCanal* c = machine.GetCanal(0)) {
            for (int r = 0; r < 3; ++r) c->SetAxeRegistre(r, r + 1);
            c->GetAxesPrincipaux() = NCConsult::Triedre(0, 1, 2);
        }
        NCEtat* etat = machine.GetEtatCanal(0);
        InitialiseEtatMachine(etat->AjouteMachine(&machine), etat, &machine);
        NCConsult::ListeRecords store(&machine);
        auto ulvo = std::make_unique<CUlvo>(&machine, 0);
        if (!ulvo->LitDefinition(Definition().c_str(), "banc")) {
            state.SkipWithError("the milling definition does not load");
            return;
        }
        ulvo->SetListeRecords(&store);
        ulvo->GetDrapeaux().SetEnregistrement(true);
        state.ResumeTiming();

        CValeur nom;
        CProgram* p = ulvo->ChargeProgramme(programme.c_str(), nom);
        if (!p || !ulvo->DemarreProgramme(nom)) {
            state.SkipWithError("the program does not start");
            return;
        }
        while (ulvo->Pas()) {}

        state.PauseTiming();
        if (ulvo->GetPile().GetStatutArret() != ARRET_FIN || ulvo->GetDrapeaux().GetNombreErreurs() != 0) {
            state.SkipWithError("the program did not run to its end without errors");
            return;
        }
        blocs += kBlocs;
        records = store.GetNombre();
        ulvo.reset();
        state.ResumeTiming();
    }
    state.counters["blocks/s"] = benchmark::Counter(double(blocs), benchmark::Counter::kIsRate);
    state.counters["records"] = double(records);
}
BENCHMARK(DecodageIso)->Unit(benchmark::kMillisecond)->Iterations(3);

// The RS-274 standalone interpreter of LinuxCNC on the same program, printing its canonical
// commands to /dev/null; skipped when it is not installed.
void Rs274(benchmark::State& state)
{
    if (!rs274::Installe()) {
        state.SkipWithError("rs274 (linuxcnc-uspace) is not installed");
        return;
    }
    const std::string programme = Programme();
    long blocs = 0;
    for (auto _ : state) {
        if (!rs274::Lance(programme)) {
            state.SkipWithError("rs274 did not run");
            return;
        }
        blocs += kBlocs;
    }
    state.counters["blocks/s"] = benchmark::Counter(double(blocs), benchmark::Counter::kIsRate);
}
BENCHMARK(Rs274)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
