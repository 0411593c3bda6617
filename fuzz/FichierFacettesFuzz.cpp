// Facet files ("_col"): the collision object's pieces, their counts and indices.
#include "fuzz/OutilsFuzz.h"
#include "geometry/mesh/NCMaillageCol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("facettes", donnees, taille, "_col");
    if (chemin.empty()) return 0;
    NCMaillageCol objet;
    if (!objet.LireFichierCol(chemin.c_str(), "", -1)) {
        objet.CalculerBoite();
        objet.GetNombreFaces();
    }
    return 0;
}
