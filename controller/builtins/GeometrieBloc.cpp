#include "controller/builtins/GeometrieBloc.h"

#include <cmath>

#include "core/geometry/NCAngle.h"

namespace {

constexpr float kTour = 6.2831855f;

NCVecteur3D DansLePlan(const NCVecteur3D& v, const NCVecteur3D& n) { return v - n * v.ProduitScalaire(n); }

} // namespace

bool CentreArcRayon(const NCVecteur3D& s, const NCVecteur3D& e, const NCVecteur3D& n, float r, float tolerance,
                    NCVecteur3D& centre, float& demiCorde)
{
    const float rayon = std::fabs(r);
    const NCVecteur3D d = DansLePlan(e - s, n);
    const float longueur = d.Norme();
    demiCorde = longueur / 2.0f;
    NCVecteur3D u;
    if (longueur > 0.0f) u = d * (1.0f / longueur);
    const bool assez = rayon + tolerance >= demiCorde;
    float ecart = 0.0f;
    // Only a radius short of half the chord puts the centre on the chord: one just over it
    // (a little less than a half turn) has its centre off the chord by sqrt(r^2 - h^2).
    if (assez && demiCorde < rayon) ecart = std::sqrt((rayon - demiCorde) * (rayon + demiCorde));
    const NCVecteur3D p = n.ProduitVectoriel(u);
    centre = s + u * demiCorde + p * (r > 0.0f ? ecart : -ecart);
    return assez;
}

float EcartFinArc(const NCVecteur3D& e, const NCVecteur3D& centre, const NCVecteur3D& n, float rayon)
{
    return DansLePlan(e - centre, n).Norme() - rayon;
}

float AngleArc(const NCVecteur3D& s, const NCVecteur3D& e, const NCVecteur3D& centre, const NCVecteur3D& n, int tours)
{
    // Seen in the plane of the arc: a helix rises along the normal, which is no part of its
    // sweep.
    float angle = 0.0f;
    if (DansLePlan(e - s, n).Norme() < 0.001f) {
        angle = kTour;
    } else {
        // Unit radii: the angle routine takes short vectors for null ones.
        NCVecteur3D a = DansLePlan(s - centre, n), b = DansLePlan(e - centre, n);
        if (a.Norme() > 1e-6f) a *= 1.0f / a.Norme();
        if (b.Norme() > 1e-6f) b *= 1.0f / b.Norme();
        NCAngle oriente;
        oriente.AngleOriente(a, b, n);
        angle = oriente;
        if (angle < 0.0f) angle += kTour;
    }
    return angle + float(tours) * kTour;
}

bool PlusCourtChemin(float depart, float& cible)
{
    const float direct = std::fabs(cible - depart);
    if (std::fabs(cible - 360.0f - depart) < direct) {
        cible -= 360.0f;
        return true;
    }
    if (std::fabs(cible + 360.0f - depart) < direct) {
        cible += 360.0f;
        return true;
    }
    return false;
}
