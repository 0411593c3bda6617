/*
 * Builds signed angles on NCAngle::SetCosinus and turns vectors in place within a coordinate
 * plane. The 2-D angle goes through the 3-D one with z set to 0.
 */
#include "core/geometry/AnglesSignes.h"

#include <cmath>

NCAngle AngleSigne(const NCVecteur3D& u, const NCVecteur3D& v)
{
    NCAngle a(0.0f);
    const bool uNul = u.x == 0.0f && u.y == 0.0f && u.z == 0.0f;
    const bool vNul = v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
    // Has to come before the division, since a zero vector makes the product of the norms 0.
    if (uNul || vNul) return a;
    a.SetCosinus(u.ProduitScalaire(v) / (u.Norme() * v.Norme()));
    const NCVecteur3D c = u.ProduitVectoriel(v);
    if (c.x < 0.0f || c.y < 0.0f || c.z < 0.0f) a = -a;
    return a;
}

NCAngle AngleSigne2D(const NCVecteur2D& a, const NCVecteur2D& b)
{
    // With z = 0 the cross product keeps only its z component, so the sign is the turning
    // direction: (1, 0) to (0, 1) gives pi/2, the reverse -pi/2.
    return AngleSigne(NCVecteur3D(a.x, a.y, 0.0f), NCVecteur3D(b.x, b.y, 0.0f));
}

void TourneVecteur2D(NCVecteur2D& p, NCAngle a)
{
    const float c = std::cos(static_cast<float>(a));
    const float s = std::sin(static_cast<float>(a));
    // Both coordinates are copied first because p.x is overwritten before p.y is computed.
    const float x = p.x;
    const float y = p.y;
    p.x = x * c - y * s;
    p.y = y * c + x * s;
}

void TourneXY(NCVecteur3D& v, NCAngle a)
{
    const float c = std::cos(static_cast<float>(a));
    const float s = std::sin(static_cast<float>(a));
    const float x = v.x;
    const float y = v.y;
    v.x = x * c - y * s;
    v.y = y * c + x * s;
    v.z = v.z * c;
}

void TourneXZ(NCVecteur3D& v, NCAngle a)
{
    const float c = std::cos(static_cast<float>(a));
    const float s = std::sin(static_cast<float>(a));
    const float x = v.x;
    const float z = v.z;
    v.x = x * c - z * s;
    v.y = v.y * c;
    v.z = z * c + x * s;
}
