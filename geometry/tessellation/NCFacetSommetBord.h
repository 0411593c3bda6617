#pragma once
// A point of a trimming contour or boundary polyline as the triangulation receives it.
#include "core/geometry/NCVecteur2D.h"
#include "geometry/tessellation/NCPointNormale.h"
#include "geometry/tessellation/NCSommetID.h"

class NCFacetSommetBord {
public:
    // Bit of m_nFlags: the point repeats another point of the outer contour and may not end a bridge.
    static constexpr int FLAG_REPETE = 1;

    NCSommetID m_ID;
    int m_nFlags = 0;
    float m_fT = 0.0f;
    NCVecteur2D m_UV;
    int m_nTravail = -1; // contour place while bridging, linked ring node while stripping
    NCPointNormale m_PN;
};
