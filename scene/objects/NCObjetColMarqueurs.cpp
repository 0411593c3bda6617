// Two fixed marker bodies: the machine-zero marker (a flat ring with four filled sectors) and
// the lamp of a light (a coloured body of revolution).
#include "core/colours/NCCouleur.h"
#include "geometry/profiles/NCProfil.h"
#include "geometry/profiles/NCVecteur2DCouleur.h"
#include "scene/objects/NCObjetCol.h"

// Builds a flat marker in the plane z = 0, replacing what the object held. The points go in first,
// in the order the facet indices rely on, then the facets, and FinirConstruction closes the work.
void ConstruitObjetZeroMachine(NCObjetCol& objet)
{
    objet.SetCouleur(NCCouleur(50, 255, 50));
    objet.SetTypeAff(NCVueProprieteObjet::TOUTES_VUES, 2);
    objet.SetListesActives(false);
    objet.SetConserveEchelle(true);
    objet.SetRapEchelle(1.0f);
    objet.Vider();
    objet.CreerListeConstruct();
    NCCollisionConstruct& r = *objet.AjouterCollisionConstruct();
    // 0 the centre, 1 to 8 the outer octagon, 9 to 16 the inner one, all times 3.
    const NCVecteur3D octogone[8] = {{10, 0, 0},  {7.07f, 7.07f, 0},   {0, 10, 0},  {-7.07f, 7.07f, 0},
                                     {-10, 0, 0}, {-7.07f, -7.07f, 0}, {0, -10, 0}, {7.07f, -7.07f, 0}};
    *r.m_points.AjouteElement() = NCVecteur3D();
    for (const NCVecteur3D& p : octogone) *r.m_points.AjouteElement() = p * 3.0f;
    // The inner octagon is at 0.9 of the outer: point 1 is (30, 0, 0) and its partner, point 9, is
    // (27, 0, 0).
    for (const NCVecteur3D& p : octogone) *r.m_points.AjouteElement() = p * (0.9f * 3.0f);
    *r.m_normales.AjouteElement() = NCVecteur3D(0, 0, 1);
    // An outer point k pairs with inner point k + 8. Triangles from the centre fill 45 to 135 and
    // 225 to 315 degrees; quads leave just the rim elsewhere. All run counterclockwise, in
    // agreement with the single normal +Z.
    const std::initializer_list<unsigned int> facettes[8] = {{1, 2, 10, 9},  {0, 2, 3}, {0, 3, 4}, {4, 5, 13, 12},
                                                             {5, 6, 14, 13}, {0, 6, 7}, {0, 7, 8}, {8, 1, 9, 16}};
    for (const auto& f : facettes) {
        *r.m_nbSommetsFaces.AjouteElement() = (unsigned char)f.size();
        // Each corner needs its own normal index, here 0 throughout.
        for (unsigned int i : f) {
            *r.m_indicesSommets.AjouteElement() = i;
            *r.m_indicesNormales.AjouteElement() = 0;
        }
    }
    objet.FinirConstruction();
}

void NCObjetCol::ConstruitLampe()
{
    SetTableCouleurs(2);
    SetCouleurIndex(0, NCCouleur(0, 50, 200));
    SetCouleurIndex(1, NCCouleur(200, 200, 0));
    NCProfil<NCVecteur2DCouleur> profil(50);
    // Each row is x, y and an index into the two colours set above. The outline starts and ends at
    // x = 0, so it closes on the axis: 100 wide up to 200, then flaring to 150 at 300.
    const float points[5][3] = {{0, 0, 0}, {100, 0, 0}, {100, 200, 0}, {150, 300, 1}, {0, 300, 1}};
    for (const auto& p : points) {
        NCVecteur2DCouleur* v = profil.AjouteElement();
        v->x = p[0];
        v->y = p[1];
        v->couleur = int(p[2]);
    }
    TournerProfilCouleur(NCVecteur3D(), NCVecteur3D(0, 0, -1), profil, 0.1f);
    SetTypeAff(NCVueProprieteObjet::TOUTES_VUES, 2);
}
