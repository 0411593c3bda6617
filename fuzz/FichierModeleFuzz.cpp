// Model-entity files (the decoders' "interfac.bin"): the records read into curve and surface
// entities, then the boundary contours every surface receives.
#include "fuzz/OutilsFuzz.h"
#include "geometry/models/parts/NCModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("modele", donnees, taille, ".bin");
    if (chemin.empty()) return 0;
    NCModel modele;
    if (modele.LitFichierInterface(chemin.c_str()) == 0) modele.PrepareContours();
    return 0;
}
