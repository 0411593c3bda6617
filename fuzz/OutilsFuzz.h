#pragma once
// Helpers of the fuzz targets: the input as a file of its own, read by the readers that take
// a path, and the whole run of a decoder program.
#include <algorithm>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

// The files and folders of this process removed, with what they hold, when it ends.
inline std::vector<std::string>& CheminsRetiresALaFin()
{
    static std::vector<std::string>* const chemins = [] {
        auto* liste = new std::vector<std::string>;
        std::atexit([] {
            std::error_code e;
            for (const std::string& c : CheminsRetiresALaFin()) std::filesystem::remove_all(c, e);
        });
        return liste;
    }();
    return *chemins;
}

inline void RetireALaFin(const std::string& chemin)
{
    std::vector<std::string>& liste = CheminsRetiresALaFin();
    if (std::find(liste.begin(), liste.end(), chemin) == liste.end()) liste.push_back(chemin);
}

// The folder of this process's inputs in the temporary folder, removed with what it holds
// when the process ends: what a reader writes beside its input (a copy, a tape's numbered
// sections) goes with it. The first call also reads numbers in the "C" form, as the programs
// set at start.
inline const std::string& DossierEntrees()
{
    static const std::string dossier = [] {
        std::setlocale(LC_NUMERIC, "C");
        const char* t = std::getenv("TMPDIR");
        const std::string d = std::string(t && *t ? t : "/tmp") + "/orvanix_fuzz_" + std::to_string(getpid());
        std::error_code e;
        std::filesystem::remove_all(d, e);
        std::filesystem::create_directories(d, e);
        RetireALaFin(d);
        return d;
    }();
    return dossier;
}

// What a run would otherwise allocate once and keep, done before the first, with the computing
// steps on the calling thread alone (ORVANIX_THREADS=1): the C library keeps the stacks of
// finished threads, and the thread data it allocates with each, in a cache whose content
// depends on how many threads a run started. libFuzzer runs an input a second time, for its
// leak check, when the first run allocated more than it freed.
inline void PrepareExecutions()
{
    setenv("ORVANIX_THREADS", "1", 1);
    DossierEntrees();
}

// Writes the data to a file of this process's folder; its path, or an empty text when the
// file cannot be written.
inline std::string FichierEntree(const char* nom, const uint8_t* donnees, size_t taille, const char* suffixe = "")
{
    const std::string chemin = DossierEntrees() + "/" + nom + suffixe;
    FILE* f = std::fopen(chemin.c_str(), "wb");
    if (!f) return {};
    const bool ecrit = taille == 0 || std::fwrite(donnees, 1, taille, f) == taille;
    if (std::fclose(f) != 0 || !ecrit) return {};
    return chemin;
}

// Runs a decoder program's whole run with these arguments; its messages go nowhere.
template <class Programme>
void ExecuteDecodeur(Programme programme, std::vector<std::string> arguments)
{
    static const bool muet = std::freopen("/dev/null", "w", stdout) != nullptr;
    (void)muet;
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    programme(int(arguments.size()), argv.data());
}
