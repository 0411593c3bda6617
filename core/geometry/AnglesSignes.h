#pragma once

#include "core/geometry/NCAngle.h"
#include "core/geometry/NCVecteur2D.h"
#include "core/geometry/NCVecteur3D.h"

// Signed angles between vectors and rotations within a coordinate plane.

// acos of the normalised dot product, negated when any component of u x v is
// negative; 0 when u or v is exactly (0, 0, 0).
NCAngle AngleSigne(const NCVecteur3D& u, const NCVecteur3D& v);
// Counter-clockwise angle from a to b, in [-pi, pi].
NCAngle AngleSigne2D(const NCVecteur2D& a, const NCVecteur2D& b);
// p turned by a in its plane.
void TourneVecteur2D(NCVecteur2D& p, NCAngle a);
// v.cos a + (-y, x, 0).sin a (z scaled by cos a).
void TourneXY(NCVecteur3D& v, NCAngle a);
// v.cos a + (-z, 0, x).sin a (y scaled by cos a).
void TourneXZ(NCVecteur3D& v, NCAngle a);
