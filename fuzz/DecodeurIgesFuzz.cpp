// The IGES decoder, run as the program runs: the check of the file, its sections, the two
// passes over the directory and the records written to the output.
#include "apps/Pellick2000/ProgrammeIges.h"
#include "fuzz/OutilsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    // The program prints its banner and messages: not this target's concern.
    static const bool pret = (InitialiseFuzz(), std::freopen("/dev/null", "w", stdout) != nullptr);
    (void)pret;
    const std::string chemin = FichierEntree("iges", donnees, taille, ".igs");
    if (chemin.empty()) return 0;
    const std::string sortie = chemin + ".bin";
    std::string arguments[] = {"Pellick2000", chemin, "0.2", "-out", sortie};
    char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(),
                    arguments[3].data(), arguments[4].data(), nullptr};
    ExecutePellick2000(5, argv);
    return 0;
}
