// Machine definitions ("control.kin"): the sample mill's definition replaced by the input,
// then a short program of the mill run, so that the machine is read, built, started with its
// controller and moved under the run's bounds.
#include "fuzz/InstallationFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static const bool plan =
        !InstallationFuzz().empty() && EcritProgrammeCourt() && EcritPlanFraiseuse("machine.ovn", "court.iso");
    if (!plan || !EcritDemo("Machines/fraiseuse3/control.kin", donnees, taille)) return 0;
    RecalculeFuzz("machine.ovn");
    return 0;
}
