#pragma once
// Small plane-vector helpers shared by the profile and section code.
#include "core/geometry/NCVecteur2D.h"

// a x b (the z of the cross product), in double.
inline double Vectoriel2D(const NCVecteur2D& a, const NCVecteur2D& b) { return double(a.x) * b.y - double(a.y) * b.x; }

// Unit copy of v however short (NCVecteur2D::NormaliseNonNul); a null v stays null.
inline NCVecteur2D Unitaire2D(NCVecteur2D v)
{
    v.NormaliseNonNul();
    return v;
}
