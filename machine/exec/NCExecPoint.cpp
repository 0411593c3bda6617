#include "machine/exec/NCExecPoint.h"

#include "core/geometry/NCAngle.h"

float NCExecPoint::AngleCoin(const NCVecteur3D& a, const NCVecteur3D& b) const
{
    const NCVecteur3D u = frameInverse.TourneVecteur(a);
    const NCVecteur3D v = frameInverse.TourneVecteur(b);
    NCAngle angle;
    angle.AngleOriente2D(-u.x, -u.y, v.x, v.y);
    float valeur = angle;
    // The angle lies in [0, 2 pi]: one turn makes it positive (a degenerate one stays as it is).
    for (int k = 0; k < 2 && !(valeur > 0.0f); ++k) valeur += NCAngle::DeuxPi;
    if (GetRayonSigne() > 0.0f) valeur = NCAngle::DeuxPi - valeur;
    return valeur;
}
