#pragma once
// A node of the ring of border grid nodes. Sides: 1 = -u, 2 = +u, 3 = -v, 4 = +v.
#include "core/geometry/NCVecteur2D.h"
#include "geometry/tessellation/NCPointNormale.h"
#include "geometry/tessellation/NCSommetID.h"

class NCContourNode {
public:
    NCSommetID m_ID;
    NCVecteur2D m_UV;
    int m_nMot = 0;
    int m_nLien = -1; // grid node while walking the ring, then the linked contour point
    float m_fLongueurLien = 0.0f;
    int m_nCodeLien = 0;
    int m_nCoteEntree = 0;
    int m_nCoteSortie = 0;
    NCPointNormale m_PN;

    NCContourNode() = default;
    NCContourNode(const NCContourNode& autre) = default;
    NCContourNode& operator=(const NCContourNode& autre) = default;
};
