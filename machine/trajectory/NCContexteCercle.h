#pragma once
// A circular move of a channel as the circular interpolation hands it to the trajectory: the
// registers of the three principal axes, the circle (start, end, centre, unit normal, radius,
// swept angle), the values the circular record carries, and the channel's radius
// compensation, which decides whether the axis macros run on the points.
#include "core/geometry/NCVecteur3D.h"
#include "machine/records/NCCompRayon.h"

class NCEtatCanal;

class NCContexteCercle {
public:
    // The circle of the last circular motion of a channel state, on its principal axes, with
    // its compensation.
    void SetCanal(const NCEtatCanal& canal);

    int m_registres[3] = {0, 1, 2};
    NCVecteur3D m_debut;
    NCVecteur3D m_fin;
    NCVecteur3D m_centre;
    NCVecteur3D m_normale{0, 0, 1};
    float m_fRayon = 0.0f;
    float m_fAngle = 0.0f;
    int m_nValeur = 2;  // the record value (motion code) of the circular record
    int m_nCercleG = 2; // the interpolation code of the circle
    int m_nTours = 0;
    NCCompRayon m_compRayon;
};
