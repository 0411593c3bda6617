// VRML files (1.0 and 2.0) read into a collision object, with every layer taken, and their
// layer list.
#include "fuzz/OutilsFuzz.h"
#include "geometry/models/parts/NCModel.h"
#include "geometry/mesh/NCMaillageCol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("vrml", donnees, taille, ".wrl");
    if (chemin.empty()) return 0;
    int couches[256];
    for (int& c : couches) c = 1;
    NCModel modele;
    modele.SetNomFichier(chemin.c_str());
    NCMaillageCol objet;
    modele.LitVrml(objet, couches);
    NCModel listes;
    listes.SetNomFichier(chemin.c_str());
    listes.LitVrmlCouches();
    return 0;
}
