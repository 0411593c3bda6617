/*
 * Works out the sweep angle and axis of a rotation band, then has the inherited mesh builder make
 * it.
 */
#include "scene/objects/NCObjetArc.h"

#include <cmath>

#include "core/colours/NCCouleur.h"

// The axis must be of length 1, or the sine part is scaled and the angle skewed. About Z, X onto Y
// gives 90; Y onto X gives -90, returned as 270.
float AngleAutour(const NCVecteur3D& u, const NCVecteur3D& v, const NCVecteur3D& axe)
{
    const float a = std::atan2(u.ProduitVectoriel(v).ProduitScalaire(axe), u.ProduitScalaire(v)) * 57.295776f;
    return a < 0.0f ? a + 360.0f : a;
}

NCObjetArc::NCObjetArc(const NCVecteur3D& centre, const NCVecteur3D& debut, const NCVecteur3D& fin,
                       const NCVecteur3D& normale, int sens, float largeur, float epaisseur)
{
    const NCVecteur3D u = debut - centre, v = fin - centre;
    NCVecteur3D n(normale);
    if (n.Norme() < 1e-4f) return;
    n *= 1.0f / n.Norme();
    const float angle = sens ? AngleAutour(v, u, n) : AngleAutour(u, v, n);
    if (sens) n = n * -1.0f;
    const float r = u.Norme();
    ConstruireArc(NCVecteur3D(), n, -largeur / 2.0f, largeur / 2.0f, r, r + epaisseur, u, angle, 2.0f, 4);
    SetCouleur(NCCouleur(150, 250, 150));
}
