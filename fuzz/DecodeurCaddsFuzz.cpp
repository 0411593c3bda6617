// The CADDS decoder, run as the program runs: the part file's header, directory and tables,
// the construction planes, the entities and the faces of solids written to the output.
#include "apps/Quennet2000/ProgrammeQuennet.h"
#include "fuzz/OutilsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("cadds", donnees, taille, ".c5");
    if (!chemin.empty()) RetireALaFin(chemin + ".bin");
    if (!chemin.empty()) ExecuteDecodeur(ExecuteQuennet2000, {"Quennet2000", chemin, "0.2", "-out", chemin + ".bin"});
    return 0;
}
