// Replay driver of a fuzz target without libFuzzer: runs the target once on every file of
// the folders and files given, so that the seeds (and any crash input kept beside them)
// are exercised by every build and by CTest. As libFuzzer does, a target's initialiser, when
// it defines one, runs once with the program's arguments before the first input.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille);
// Weak: null in a target that defines none.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace fs = std::filesystem;

namespace {

int Rejoue(const fs::path& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "cannot read %s\n", fichier.c_str());
        return 1;
    }
    const std::vector<char> octets{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    int erreurs = 0, rejoues = 0;
    for (int i = 1; i < argc; ++i) {
        const fs::path chemin(argv[i]);
        if (fs::is_directory(chemin)) {
            std::vector<fs::path> fichiers;
            for (const fs::directory_entry& e : fs::directory_iterator(chemin))
                if (e.is_regular_file()) fichiers.push_back(e.path());
            std::sort(fichiers.begin(), fichiers.end());
            for (const fs::path& f : fichiers) {
                erreurs += Rejoue(f);
                ++rejoues;
            }
        } else {
            erreurs += Rejoue(chemin);
            ++rejoues;
        }
    }
    std::fprintf(stderr, "%d inputs replayed\n", rejoues);
    return erreurs == 0 && rejoues > 0 ? 0 : 1;
}
