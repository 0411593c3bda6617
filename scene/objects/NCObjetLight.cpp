#include "scene/objects/NCObjetLight.h"

#include <memory>

#include "core/colours/NCCouleur.h"
#include "geometry/profiles/NCProfilEvolue.h"

NCObjetLight::NCObjetLight(int numero) : m_nNumero(numero)
{
    // A ball of radius 5 at the origin and a cone from it to radius 6 at 12 along Z.
    NCProfilEvolue profil;
    profil.AjoutePoint(0, -5, 1);
    profil.AjouteArc(NCVecteur2D(0, 0), NCVecteur2D(0, -5), NCVecteur2D(5, 0), 0, 1);
    profil.AjoutePoint(6, 12, 1);
    profil.AjoutePoint(0, 12, 1);
    std::unique_ptr<NCProfil<NCVecteur2D>> points(profil.Discretise(0.05f));
    if (points) ConstruireRevolution(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), *points, true, 0.05f);
    SetCouleur(NCCouleur(250, 250, 120));
    SetConserveEchelle(true);
    SetRapEchelle(2.0f);
}

NCObjetLight::~NCObjetLight() = default;
