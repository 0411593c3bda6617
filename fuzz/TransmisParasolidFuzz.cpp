// The Parasolid decoder, run as the program runs on the input as a transmit file: its header,
// the sample installation's schema, the first pass over the nodes and the walk of every body
// into the output.
#include "apps/Brask/ProgrammeBrask.h"
#include "fuzz/OutilsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("transmis", donnees, taille, ".x_t");
    if (!chemin.empty()) RetireALaFin(chemin + ".bin");
    if (!chemin.empty()) ExecuteDecodeur(ExecuteBrask, {"Brask", chemin, "0.01", "-out", chemin + ".bin"});
    return 0;
}
