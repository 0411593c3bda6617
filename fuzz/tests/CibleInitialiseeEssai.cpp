// A target with an initialiser, as libFuzzer runs it: the replay calls the initialiser once,
// with the program's arguments, before the first input. Any other order aborts the run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int g_initialisations = 0;

[[noreturn]] void Echec(const char* raison)
{
    std::fprintf(stderr, "%s\n", raison);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (!argc || !argv || *argc < 2 || (*argv)[*argc] != nullptr) Echec("initialiser called without the arguments");
    if (!std::strstr((*argv)[1], "CibleInitialiseeEssai")) Echec("initialiser called with other arguments");
    ++g_initialisations;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t)
{
    if (g_initialisations != 1) Echec("input replayed without one initialisation before it");
    return 0;
}
