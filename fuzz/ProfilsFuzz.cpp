// Profile files (".ncp" chapters): the elements read, then the polylines and the box that
// step every arc.
#include <memory>

#include "fuzz/OutilsFuzz.h"
#include "geometry/profiles/NCProfilEvolue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("profil", donnees, taille, ".ncp");
    if (chemin.empty()) return 0;
    NCProfilEvolue profil;
    if (profil.Charge(chemin.c_str()) != 0) return 0;
    std::unique_ptr<NCProfil<NCVecteur2D>> points(profil.Discretise(0.1f));
    std::unique_ptr<NCProfil<NCVecteur2DCoupant>> coupants(profil.DiscretiseCoupant(0.1f));
    NCVecteur2D min, max;
    profil.GetBoite(min, max);
    return 0;
}
