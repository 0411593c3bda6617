#pragma once
// A vertex of a (u, v) polygon being cut into triangles.
#include "core/geometry/NCVecteur2D.h"
#include "geometry/tessellation/NCPointNormale.h"
#include "geometry/tessellation/NCSommetID.h"

class NCSommet {
public:
    // Bits of m_nMarques.
    static constexpr unsigned char MARQUE_INSERE = 64;     // inserted on a refined diagonal
    static constexpr unsigned char MARQUE_PINCEMENT = 128; // its name occurs more than once

    NCSommetID m_ID;
    NCVecteur2D m_UV;
    float m_fAngle = 0.0f;
    NCPointNormale m_PN;
    unsigned char m_nMarques = 0;
    unsigned char m_bRejete = 0;
};
