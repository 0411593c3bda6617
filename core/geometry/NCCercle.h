#pragma once

#include "core/geometry/NCVecteur3D.h"

class NCPln;
class NCRepere3D;

// A circle in space: centre, unit axis (normal of its plane) and radius.
class NCCercle {
public:
    NCVecteur3D m_Centre;
    NCVecteur3D m_Axe;
    float m_Rayon = 0.0f;

    // Null centre and axis, radius 0.
    NCCercle() = default;
    NCCercle(const NCVecteur3D& centre, const NCVecteur3D& axe, float rayon);
    NCCercle(const NCCercle&) = default;
    NCCercle& operator=(const NCCercle&) = default;
    virtual ~NCCercle() = default;

    // Stores them, the axis normalised.
    void Set(const NCVecteur3D& centre, const NCVecteur3D& axe, float rayon);
    NCVecteur3D GetCentre() const { return m_Centre; }
    NCVecteur3D GetAxe() const { return m_Axe; }
    float GetRayon() const { return m_Rayon; }

    // Centre as origin, axis as Z; X and Y are the circle's parameter directions.
    NCRepere3D GetRepere() const;
    NCPln GetPlan() const;
};
