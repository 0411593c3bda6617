// Variable files of a running machine ("Variable Orvanix": origins, variables, ISO blocks,
// correctors, optional skips, tool and program): loaded, then written back and loaded again.
#include "fuzz/OutilsFuzz.h"
#include "machine/running/NCMachineEnviron.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("variables", donnees, taille, ".var");
    if (chemin.empty()) return 0;
    NCMachineEnviron e(nullptr);
    if (e.Charge(chemin.c_str()) != 0) return 0;
    for (int i = 0; i < e.GetNbBlocs(); ++i) e.GetBloc(i);
    const std::string copie = chemin + ".copie";
    if (e.SauveSous(copie.c_str()) == 0) {
        NCMachineEnviron relu(nullptr);
        relu.Charge(copie.c_str());
    }
    std::remove(copie.c_str());
    return 0;
}
