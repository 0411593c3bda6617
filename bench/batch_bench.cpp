// The batch run of the sample installation's demo user, as "Orvanix8 -b" runs it: every
// sample plan loaded, recalculated and simulated by the Z-buffer engine without a window,
// with the picture and film of each stock (argument 1) and without (0). The run with films
// gives what the films cost against the run without, beside the goal of at most a quarter:
// over real time, over the process's processor time, which a loaded machine disturbs less,
// and over the plans' simulations alone (the cut, without loading and recalculating the plans).
// Each is the least of three runs: a run of a few seconds on a shared machine is slowed by the
// others' work, never sped up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/InstallationBench.h"
#include "bench/Processeur.h"
#include "engines/batch/NCLanceurBatch.h"

namespace {

// The real, processor and simulation times of the last run without films (s).
double s_secondesSansFilm = 0.0, s_processeurSansFilm = 0.0, s_simulationSansFilm = 0.0;

void BM_BatchEchantillons(benchmark::State& state)
{
    static const bench::fs::path demo = [] {
        static const bench::Installation installation("batch_bench");
        const bench::fs::path d = installation.Demo();
        // The converters of the sample models are the programs built beside this one.
        std::error_code e;
        const bench::fs::path programmes = bench::fs::read_symlink("/proc/self/exe", e).parent_path();
        if (!d.empty() && !e) ::setenv("ORVANIX_BIN", CheminWindows(programmes.c_str()).c_str(), 1);
        return d;
    }();
    if (demo.empty()) {
        state.SkipWithError("the installation cannot start");
        return;
    }
    static const std::string batch = bench::LitFichier(demo / "Batch/demo-BATCH.ovn");
    const bool films = state.range(0) != 0;
    double secondes = 1e300, processeur = 1e300, simulation = 1e300;
    size_t plans = 0, reussis = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The run consumes the batch plan: it is written again before each run.
        {
            std::ofstream f(demo / "Batch/demo-BATCH.ovn", std::ios::binary | std::ios::trunc);
            f << batch;
        }
        NCLanceurBatch::Reglages reglages;
        reglages.image = films;
        reglages.film = films;
        NCLanceurBatch lanceur(reglages);
        state.ResumeTiming();
        const auto debut = std::chrono::steady_clock::now();
        const double processeurDebut = bench::Processeur();
        lanceur.Lance(nullptr);
        secondes = std::min(secondes, std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
        processeur = std::min(processeur, bench::Processeur() - processeurDebut);
        plans = lanceur.GetResultats().size();
        reussis = 0;
        double simule = 0.0;
        for (const NCLanceurBatch::ResultatPlan& r : lanceur.GetResultats()) {
            reussis += r.reussi ? 1 : 0;
            simule += r.secondesSimulation;
        }
        simulation = std::min(simulation, simule);
    }
    state.counters["plans"] = double(plans);
    state.counters["simulated"] = double(reussis);
    state.counters["cpu_s"] = processeur;
    state.counters["simulation_s"] = simulation;
    if (!films) {
        s_secondesSansFilm = secondes;
        s_processeurSansFilm = processeur;
        s_simulationSansFilm = simulation;
    }
    if (films && s_secondesSansFilm > 0.0 && s_processeurSansFilm > 0.0 && s_simulationSansFilm > 0.0) {
        state.counters["films_vs_run"] = (secondes - s_secondesSansFilm) / s_secondesSansFilm;
        state.counters["films_vs_run_cpu"] = (processeur - s_processeurSansFilm) / s_processeurSansFilm;
        state.counters["films_vs_simulation"] = (simulation - s_simulationSansFilm) / s_simulationSansFilm;
        state.counters["goal_films_vs_run"] = 0.25;
    }
}
BENCHMARK(BM_BatchEchantillons)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
