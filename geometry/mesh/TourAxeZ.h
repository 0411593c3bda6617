#pragma once
// Turns about the Z axis shared by the builders of collision objects.
#include "core/geometry/NCAngle.h"
#include "core/geometry/NCRepere3D.h"

namespace tour_axe_z {

inline constexpr float DEUX_PI = NCAngle::DeuxPi;

// Rotation frame of the given angle (radians) about Z, origin (0, 0, 0).
inline NCRepere3D RotationZ(float angle)
{
    NCRepere3D r;
    r.SetRotationAxe(2, angle);
    return r;
}

// n turns of the step frame applied to a local point.
inline NCVecteur3D Tourne(const NCRepere3D& pas, NCVecteur3D p, int n)
{
    for (int i = 0; i < n; ++i) p = pas.TourneVecteur(p);
    return p;
}

} // namespace tour_axe_z
