// Old machine files (".mac"): the header test, the queries and the reading of every key of
// an import. The data root does not exist, so the import stops at the description and
// writes nothing; descriptions are the target DescriptionMachine's inputs.
#include "fuzz/OutilsFuzz.h"
#include "machine/imports/MachineOVN6.h"
#include "machine/running/NCMachineMove.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("machine", donnees, taille, ".mac");
    if (chemin.empty()) return 0;
    const char* racine = "/orvanix_fuzz_sans_donnees";
    IsFichierMachineXP(chemin.c_str());
    if (!IsFichierMachineOVN6(chemin.c_str())) return 0;
    CString cinematique;
    GetCinematiqueMachineOVN6(chemin.c_str(), cinematique);
    GetVariableMachineOVN6(chemin.c_str());
    GetTypeMachineOVN6(chemin.c_str(), racine);
    NCMachineMove machine;
    ImporteMachineOVN6(machine, chemin.c_str(), "/orvanix_fuzz_sans_donnees/m.mmv", racine);
    return 0;
}
