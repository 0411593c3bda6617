// The DXF decoder, run as the program runs: the entities section and the faces it converts.
#include <new>

#include "apps/Dexmar/ProgrammeDexmar.h"
#include "fuzz/OutilsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static const bool pret = (InitialiseFuzz(), std::freopen("/dev/null", "w", stdout) != nullptr);
    (void)pret;
    const std::string chemin = FichierEntree("dxf", donnees, taille, ".dxf");
    if (chemin.empty()) return 0;
    const std::string sortie = chemin + ".bin";
    std::string arguments[] = {"Dexmar", chemin, "-out", sortie};
    char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(), arguments[3].data(), nullptr};
    ExecuteDexmar(4, argv);
    return 0;
}
