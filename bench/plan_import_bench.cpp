// Plan archives of many entries: the whole import of a plan whose archive holds n entries it
// does not need, the extraction of n entries a plan needs (its called programs), and the
// extraction of a whole archive. The time an entry takes must stay the same however many
// there are (linear in the entries).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "plan/exchange/ArchiveImport.h"
#include "plan/exchange/ImportGamme.h"
#include "platform/win32/WinFile.h"
#include "platform/zip/tests/EcritZip.h"
#include "services/application/CrochetsApplication.h"
#include "services/filesystem/ArchivesZip.h"
#include "services/users/CUser.h"

namespace {

namespace fs = std::filesystem;

const char* const kPlan = "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\nVersion orvanix = Orvanix v8\n"
                          "\n[element gamme programme iso]\n\nnom = poche.iso\nm_use = 1\n";

fs::path Dossier()
{
    static const fs::path dossier = [] {
        fs::path d = fs::temp_directory_path() / ("orvanix_plan_import_bench_" + std::to_string(getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dossier;
}

CString Win(const fs::path& p) { return CheminWindows(p.c_str()); }

// An export of a plan and its program, and n files under the folder given.
CString Archive(const std::string& nom, const std::string& dossier, int n)
{
    const fs::path chemin = Dossier() / (nom + std::to_string(n) + ".zip");
    if (!fs::exists(chemin)) {
        std::vector<EntreeEssai> entrees{{"P/P.ovn", kPlan}, {"P/poche.iso", "G0 X0\n"}};
        for (int i = 0; i < n; ++i)
            entrees.push_back({"P/" + dossier + "/O" + std::to_string(i) + ".iso", "G0 X" + std::to_string(i) + "\n"});
        EcritZip(chemin.string(), entrees);
    }
    return Win(chemin);
}

// A user whose numbered folders lie in a fresh folder.
struct Utilisateur {
    CUser u;
    fs::path racine = Dossier() / "utilisateur";
    Utilisateur()
    {
        fs::remove_all(racine);
        u.SetNom("bench");
        for (int n = 1; n < CUser::NombreRepertoires; ++n) {
            const fs::path d = racine / std::to_string(n);
            fs::create_directories(d);
            u.SetRepertoire(n, 3, Win(d) + "\\");
        }
    }
};

void BM_ImportArchiveEntreesInutiles(benchmark::State& state)
{
    const int n = int(state.range(0));
    const CString archive = Archive("inutiles", "Inutiles", n);
    const auto avant = CrochetBoiteMessage;
    CrochetBoiteMessage = [](const char*, const char*, UINT) { return int(IDOK); };
    for (auto _ : state) {
        state.PauseTiming();
        Utilisateur b;
        state.ResumeTiming();
        if (ImporteFichierGamme(b.u, archive) != 1) state.SkipWithError("the plan was not imported");
    }
    CrochetBoiteMessage = avant;
    state.SetComplexityN(n);
}

void BM_ExtractionEntreesUtiles(benchmark::State& state)
{
    const int n = int(state.range(0));
    const CString archive = Archive("utiles", "SousProgrammes", n);
    const fs::path sortie = Dossier() / "extraction";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(sortie);
        state.ResumeTiming();
        ArchiveImport a;
        if (!a.Ouvre(archive, Win(sortie) + "\\") || !a.ExtraitPlan() ||
            !a.PrendDossier(Win(sortie / "P/SousProgrammes") + "\\"))
            state.SkipWithError("the archive was not extracted");
    }
    state.SetComplexityN(n);
}

void BM_ExtractionArchive(benchmark::State& state)
{
    const int n = int(state.range(0));
    const CString archive = Archive("toute", "Programmes", n);
    const fs::path sortie = Dossier() / "sortie";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(sortie);
        state.ResumeTiming();
        benchmark::DoNotOptimize(ExtraitArchiveZip(archive, Win(sortie)));
    }
    state.SetComplexityN(n);
}

} // namespace

BENCHMARK(BM_ImportArchiveEntreesInutiles)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_ExtractionEntreesUtiles)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN)
    ->Iterations(1);
BENCHMARK(BM_ExtractionArchive)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN)
    ->Iterations(1);
