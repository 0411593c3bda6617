#pragma once
// The circle of a circular motion, as the channel state, the circular record and the
// trajectory's circle context all carry it: one copy serves the three.
#include "core/geometry/NCVecteur3D.h"

struct NCCercleMouvement {
    int m_nCercleG = 2; // the interpolation code of the circle
    NCVecteur3D m_centre;
    float m_fRayon = 0.0f;
    NCVecteur3D m_debut;
    NCVecteur3D m_fin;
    NCVecteur3D m_axe;     // unit normal of the circle's plane
    int m_nTours = 0;      // whole turns added to the arc
    float m_fAngle = 0.0f; // swept angle

    void SetCercle(const NCCercleMouvement& autre) { *this = autre; }
};
