// Model-entity files (the decoders' "interfac.bin"): the records read into curve and surface
// entities, the boundary contours every surface receives, then the part's tessellation of
// every layer: contours sewn and surfaces triangulated at the default part tolerance and at
// a second one the input chooses (finer or coarser). The warning a damaged record raises
// has no box to show here (nor a catalogue for its text): it is answered silently, as the
// user would close it.
#include "fuzz/OutilsFuzz.h"
#include "geometry/mesh/NCMaillageCol.h"
#include "geometry/models/parts/NCModel.h"
#include "geometry/tessellation/NCTessellationPiece.h"
#include "services/application/CrochetsApplication.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareExecutions();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static const bool silencieux = [] {
        CrochetBoiteMessage = [](const char*, const char*, UINT type) { return ReponseParDefaut(type); };
        return true;
    }();
    (void)silencieux;
    const std::string chemin = FichierEntree("modele", donnees, taille, ".bin");
    if (chemin.empty()) return 0;
    NCModel modele;
    if (modele.LitFichierInterface(chemin.c_str()) != 0) return 0;
    modele.PrepareContours();
    static const float autres[] = {0.01f, 0.05f, 1.0f, 5.0f};
    const float tolerances[] = {0.2f, autres[taille % std::size(autres)]};
    int couches[NCTessellationPiece::NB_COUCHES];
    for (int& c : couches) c = 1;
    for (float tolerance : tolerances) {
        NCTessellationPiece t(&modele, couches);
        NCMaillageCol objet;
        t.Convertit(&objet, tolerance);
    }
    return 0;
}
