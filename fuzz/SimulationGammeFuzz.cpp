// A plan simulated end to end: the program of a plan of the sample mill with its stock and
// fixture, run through its controller, then machined by the Z-buffer engine to its end
// without a window, under the run's bounds.
#include "apps/dev-gamme/SimulationGamme.h"
#include "fuzz/InstallationFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static const bool plan =
        !InstallationFuzz().empty() && EcritPlanFraiseuse("simulation.ovn", "simulation.iso",
                                                          "[element gamme brut]\n\nnom = bloc60x40.rgh\nm_use = 1\n"
                                                          "Numero Table = 0\nNumero Machine = 0\n\n"
                                                          "[element gamme bride]\n\nnom = etau_100.clp\nm_use = 1\n"
                                                          "Numero Table = 0\nNumero Machine = 0\n\n");
    if (!plan || !EcritDemo("ISO/simulation.iso", donnees, taille)) return 0;
    ReglagesSimulation reglages;
    reglages.type = 4; // the Z-buffer engine
    reglages.delai = 2000;
    RecalculeFuzz("simulation.ovn", &reglages);
    return 0;
}
