// The Parasolid decoder, run as the program runs on the input as a transmit file: its header,
// the sample installation's schema, the first pass over the nodes and the walk of every body
// into the output, at the usual tolerance and at a second one the input's size chooses (down
// to a ten-thousandth of a millimetre).
#include <iterator>

#include "apps/Brask/ProgrammeBrask.h"
#include "fuzz/OutilsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("transmis", donnees, taille, ".x_t");
    if (chemin.empty()) return 0;
    RetireALaFin(chemin + ".bin");
    static const char* const autres[] = {"0.5", "0.0001", "0.001", "5"};
    for (const char* tolerance : {"0.01", autres[taille % std::size(autres)]})
        ExecuteDecodeur(ExecuteBrask, {"Brask", chemin, tolerance, "-out", chemin + ".bin"});
    return 0;
}
