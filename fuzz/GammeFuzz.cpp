// Process plans (".ovn"): the plan file of the demo user opened, its elements loaded (the
// machines, controllers, tool libraries, stocks, fixtures and initialisations they name),
// recalculated and its results written, as orvanix-dev-gamme does, under the run's bounds.
#include "fuzz/InstallationFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (InstallationFuzz().empty() || !EcritDemo("Gammes/fuzz.ovn", donnees, taille)) return 0;
    RecalculeFuzz("fuzz.ovn");
    return 0;
}
