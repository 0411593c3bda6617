// Load and save of a large chapter file: 5,000 chapters of 20 keys (100,000 keys).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include "core/files/NCFile.h"

namespace {

// Times saving and loading an NCFile made of many small chapters. Both benchmarks rely on one
// exchange method that walks chapters and keys in a fixed order, so a value is saved and loaded
// under the same names. Each run works on a temporary file named after the process and removes it
// at its end.
constexpr int kChapitres = 5000;
constexpr int kCles = 20;

// A persistent object whose data are kChapitres chapters of kCles keys: a mix of texts,
// integers and reals, as machines and plans hold them.
class GrosFichier : public NCFile {
public:
    // The vectors get their final size here and Echange indexes them unchecked, so the sizes must
    // match its split of the keys: 20 keys give 10 texts, 5 integers and 5 reals, hence 50,000,
    // 25,000 and 25,000 values. The split stays exact only while kCles is a multiple of 4.
    GrosFichier()
        : NCFile("Banc Chapitres", "1.0"), m_textes(kChapitres * kCles / 2), m_entiers(kChapitres * kCles / 4),
          m_reels(kChapitres * kCles / 4)
    {
    }

    void Remplit()
    {
        for (size_t i = 0; i < m_textes.size(); ++i)
            m_textes[i].Format("valeur de la cle %zu, \"entre guillemets\"", i);
        for (size_t i = 0; i < m_entiers.size(); ++i) m_entiers[i] = int(i * 7);
        // Multiples of one eighth are exact in a float at this size: i = 3 gives 0.375.
        for (size_t i = 0; i < m_reels.size(); ++i) m_reels[i] = float(i) * 0.125f;
    }

    int Echange(NCFile& f) override
    {
        CString nom, cle;
        // One running index per type, carried across chapters: Cle 0 and 2 take texts, Cle 1 and 5
        // integers, Cle 3 and 7 reals.
        size_t t = 0, e = 0, r = 0;
        for (int c = 0; c < kChapitres; ++c) {
            nom.Format("Chapitre %d", c);
            if (f.EchangeSection(nom) == 0) continue;
            for (int k = 0; k < kCles; ++k) {
                cle.Format("Cle %d", k);
                if (k % 2 == 0)
                    f.EchangeChaine(cle, m_textes[t++]);
                else if (k % 4 == 1)
                    f.EchangeEntier(cle, m_entiers[e++]);
                else
                    f.EchangeReel(cle, m_reels[r++]);
            }
        }
        return 4;
    }

private:
    std::vector<CString> m_textes;
    std::vector<int> m_entiers;
    std::vector<float> m_reels;
};

std::string CheminBanc()
{
    return (std::filesystem::temp_directory_path() / ("orvanix_bench_chapitres_" + std::to_string(getpid()) + ".txt"))
        .string();
}

void BM_SauveGrosFichier(benchmark::State& state)
{
    const std::string chemin = CheminBanc();
    GrosFichier fichier;
    fichier.Remplit();
    for (auto _ : state) {
        if (fichier.SauveSous(chemin.c_str()) != 0) state.SkipWithError("save failed");
    }
    const auto octets = std::filesystem::file_size(chemin);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(octets));
    // The 100,000 keys are those of one iteration; the flag multiplies them by the iteration count
    // before dividing by the time.
    state.counters["keys/s"] =
        benchmark::Counter(double(kChapitres * kCles), benchmark::Counter::kIsIterationInvariantRate);
    std::filesystem::remove(chemin);
}

void BM_ChargeGrosFichier(benchmark::State& state)
{
    const std::string chemin = CheminBanc();
    {
        // The source lives in its own scope, so it is gone before the timed loads, which fill a
        // separate object.
        GrosFichier source;
        source.Remplit();
        if (source.SauveSous(chemin.c_str()) != 0) {
            state.SkipWithError("save failed");
            return;
        }
    }
    GrosFichier fichier;
    for (auto _ : state) {
        if (fichier.Charge(chemin.c_str()) != 0) state.SkipWithError("load failed");
    }
    const auto octets = std::filesystem::file_size(chemin);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(octets));
    state.counters["keys/s"] =
        benchmark::Counter(double(kChapitres * kCles), benchmark::Counter::kIsIterationInvariantRate);
    std::filesystem::remove(chemin);
}

} // namespace

BENCHMARK(BM_SauveGrosFichier)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChargeGrosFichier)->Unit(benchmark::kMillisecond);
