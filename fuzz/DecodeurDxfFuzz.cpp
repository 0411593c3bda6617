// The DXF decoder, run as the program runs: the entities section and the faces it converts.
#include "apps/Dexmar/ProgrammeDexmar.h"
#include "fuzz/OutilsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("dxf", donnees, taille, ".dxf");
    if (!chemin.empty()) RetireALaFin(chemin + ".bin");
    if (!chemin.empty()) ExecuteDecodeur(ExecuteDexmar, {"Dexmar", chemin, "-out", chemin + ".bin"});
    return 0;
}
