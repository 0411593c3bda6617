#pragma once
// A circle of the plane: centre and radius, and where two of them meet.
#include "core/geometry/NCVecteur2D.h"

class NCCercle2D {
public:
    NCVecteur2D m_centre;
    float m_rayon = 0.0f;

    NCCercle2D() = default;
    NCCercle2D(const NCVecteur2D& centre, float rayon) : m_centre(centre), m_rayon(rayon) {}

    // The points where this circle meets the other: 0, 1 (tangent) or 2, always in the same
    // order for the same two circles: the first lies on the right of the line from this
    // centre to the other's, the second on its left. Equal centres meet nowhere.
    int Intersecte(const NCCercle2D& autre, NCVecteur2D& p1, NCVecteur2D& p2) const;
};
