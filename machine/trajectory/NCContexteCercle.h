#pragma once
// A circular move of a channel as the circular interpolation hands it to the trajectory: the
// registers of the three principal axes, the circle (start, end, centre, unit normal, radius,
// swept angle), the values the circular record carries, and the channel's radius
// compensation, which decides whether the axis macros run on the points.
#include "core/geometry/NCVecteur3D.h"
#include "machine/records/NCCercleMouvement.h"
#include "machine/records/NCCompRayon.h"

class NCEtatCanal;

class NCContexteCercle : public NCCercleMouvement {
public:
    NCContexteCercle() { m_axe = NCVecteur3D(0, 0, 1); }
    // The circle of the last circular motion of a channel state, on its principal axes, with
    // its compensation.
    void SetCanal(const NCEtatCanal& canal);

    int m_registres[3] = {0, 1, 2};
    int m_nValeur = 2; // the record value (motion code) of the circular record
    NCCompRayon m_compRayon;
};
