// NC programs run through the sample mill's controller: the program of a plan of the sample
// mill, decoded block by block by its controller definition and run under the run's bounds.
#include "fuzz/InstallationFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static const bool plan = !InstallationFuzz().empty() && EcritPlanFraiseuse("programme.ovn", "fuzz.iso");
    if (!plan || !EcritDemo("ISO/fuzz.iso", donnees, taille)) return 0;
    RecalculeFuzz("programme.ovn");
    return 0;
}
