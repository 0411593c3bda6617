// Controller definitions ("control.lvo", with the files they include and their macros): the
// sample mill's definition replaced by the input, then a short program of the mill run, so
// that the definition is read, checked and run under the run's bounds.
#include "fuzz/InstallationFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static const bool plan =
        !InstallationFuzz().empty() && EcritProgrammeCourt() && EcritPlanFraiseuse("definition.ovn", "court.iso");
    if (!plan || !EcritDemo("Controleurs/fraisage_iso/control.lvo", donnees, taille)) return 0;
    RecalculeFuzz("definition.ovn");
    return 0;
}
