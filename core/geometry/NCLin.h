#pragma once

#include "core/geometry/NCVecteur3D.h"

// An infinite line: a point and a unit direction.
class NCLin {
public:
    NCVecteur3D m_Point;
    NCVecteur3D m_Direction;

    // Null point and direction.
    NCLin() = default;
    NCLin(const NCVecteur3D& point, const NCVecteur3D& direction);
    NCLin(const NCLin&) = default;
    NCLin& operator=(const NCLin&) = default;
    virtual ~NCLin() = default;

    // Stores both, the direction normalised ((1, 0, 0) when shorter than 0.001).
    void Set(const NCVecteur3D& point, const NCVecteur3D& direction);
    NCVecteur3D GetPoint() const { return m_Point; }
    NCVecteur3D GetDirection() const { return m_Direction; }

    // (p - point).direction.
    float GetParametre(const NCVecteur3D& p) const;
    // Foot of the perpendicular from p; always true.
    bool Projete(const NCVecteur3D& p, NCVecteur3D& out) const;
    float Distance(const NCVecteur3D& p) const;
    // Closest points of the two lines with the result code of IntersecteSegments
    // (2 meet within 0.001, 3 apart, 0 parallel, 4 same line).
    int Intersecte(const NCLin& autre, NCVecteur3D& p1, NCVecteur3D& p2) const;
};
