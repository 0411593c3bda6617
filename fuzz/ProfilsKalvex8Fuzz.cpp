// Profiles as the profile editor opens them (".ncp" chapters, or the older profile format
// under the same extension): closure, orientation, self-crossing, the check before saving,
// the reversal of a clockwise outline and the coloured outline of the 3-D preview.
#include <memory>

#include "apps/Kalvex8/Kalvex8View3D.h"
#include "apps/Kalvex8/NCProfilGraph.h"
#include "fuzz/OutilsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("profil", donnees, taille, ".ncp");
    if (chemin.empty()) return 0;
    kalvex::NCProfilGraph profil;
    profil.ChargeProfil(chemin.c_str());
    profil.TesteFermeture();
    const int statut = profil.VerifieProfil();
    if (statut == kalvex::NCProfilGraph::PROFIL_INVERSE) profil.InverseContour();
    std::unique_ptr<NCProfil<NCVecteur2DCouleur>> contour(kalvex::ConstruitProfilCouleur(profil, 0.1f, 0, 1));
    return 0;
}
