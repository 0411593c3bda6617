// Plans per minute of the batch on this computer against the same batch on the one-node Slurm
// cluster of scripts/slurm-local (its node offers ORVANIX_SLURM_CPUS processors): a fresh
// installation whose demo batch holds 24 copies of the sample plans, run by "Orvanix8 -b",
// then by "Orvanix8 -b --slurm" on a cluster the benchmark starts and stops. Without Slurm
// the cluster's figure is skipped with its reason.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/win32/WinFile.h"
#include "platform/win32/WinProcess.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPlans = 24;
const char* const kSamples[] = {"fraiseuse3", "fraiseuse3_chargeur",  "fraiseuse5",
                                "tour2",      "fraiseuse3_parasolid", "fraiseuse3_cadds"};

struct Installation {
    fs::path racine = fs::temp_directory_path() / ("orvanix_cluster_bench_" + std::to_string(::getpid()));
    fs::path demo = racine / "data/users/demo";
    std::string batch;

    Installation()
    {
        fs::remove_all(racine);
        fs::create_directories(racine / "tmp");
        fs::copy(fs::path(ORVANIX_SOURCE_DIR) / "data", racine / "data", fs::copy_options::recursive);
        batch = "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n";
        for (int i = 0; i < kPlans; ++i) {
            const std::string nom = "b" + std::to_string(i) + "_" + kSamples[i % 6] + ".ovn";
            fs::copy_file(demo / "Gammes" / (std::string(kSamples[i % 6]) + ".ovn"), demo / "Gammes" / nom);
            batch += "\n[element gamme gamme de gamme]\n\nnom = " + nom + "\nm_use = 1\n";
        }
        ::setenv("ORVANIX_HOME", racine.c_str(), 1);
        ::setenv("ORVANIX_HKLM", (racine / "data/registry/HKLM.reg").c_str(), 1);
        ::setenv("ORVANIX_HKCU", (racine / "HKCU.reg").c_str(), 1);
        ::setenv("XHMTMP", (racine / "tmp").c_str(), 1);
    }
    ~Installation() { fs::remove_all(racine); }

    // One run of the batch (written again: a run consumes it): its seconds, negative on failure.
    double Lance(const std::vector<std::string>& arguments, std::string& sortie)
    {
        std::ofstream(demo / "Batch/demo-BATCH.ovn", std::ios::binary | std::ios::trunc) << batch;
        const auto debut = std::chrono::steady_clock::now();
        const int code = ExecuteProcessusHote(ORVANIX8_PROGRAMME, arguments, sortie);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        return code == 0 ? s : -1.0;
    }
};

void BM_BatchLocalContreCluster(benchmark::State& state)
{
    Installation installation;
    const fs::path cluster = installation.racine / "slurm";
    std::string sortie;
    double local = 0.0, distant = 0.0;
    for (auto _ : state) {
        local = installation.Lance({"-b"}, sortie);
        if (local < 0) {
            state.SkipWithError(
                ("the local run failed: " + sortie.substr(sortie.size() > 400 ? sortie.size() - 400 : 0)).c_str());
            return;
        }
        const std::string script = std::string(ORVANIX_SOURCE_DIR) + "/scripts/slurm-local";
        std::string demarrage;
        const int code = ExecuteProcessusHote(script, {"start", cluster.string()}, demarrage);
        if (code != 0) {
            state.counters["plans_per_minute_local"] = kPlans * 60.0 / local;
            state.SkipWithError(("no cluster: " + demarrage).c_str());
            return;
        }
        ::setenv("SLURM_CONF", (cluster / "slurm.conf").c_str(), 1);
        distant = installation.Lance({"-b", "--slurm"}, sortie);
        std::string arret;
        ExecuteProcessusHote(script, {"stop", cluster.string()}, arret);
        if (distant < 0) {
            state.SkipWithError(
                ("the cluster run failed: " + sortie.substr(sortie.size() > 400 ? sortie.size() - 400 : 0)).c_str());
            return;
        }
    }
    state.counters["plans"] = kPlans;
    state.counters["plans_per_minute_local"] = kPlans * 60.0 / local;
    state.counters["plans_per_minute_cluster"] = kPlans * 60.0 / distant;
    state.counters["cluster_vs_local"] = local / distant;
}
BENCHMARK(BM_BatchLocalContreCluster)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
