// The IGES decoder, run as the program runs: the check of the file, its sections, the two
// passes over the directory and the records written to the output.
#include "apps/Pellick2000/ProgrammeIges.h"
#include "fuzz/OutilsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("iges", donnees, taille, ".igs");
    if (!chemin.empty()) RetireALaFin(chemin + ".bin");
    if (!chemin.empty()) ExecuteDecodeur(ExecutePellick2000, {"Pellick2000", chemin, "0.2", "-out", chemin + ".bin"});
    return 0;
}
