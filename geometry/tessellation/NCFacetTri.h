#pragma once
// An output triangle: three corners in their winding order, each a name and a point with
// its normal; it refers to nothing else.
#include "geometry/tessellation/NCPointNormale.h"
#include "geometry/tessellation/NCSommetID.h"

class NCFacetTriSommet {
public:
    NCSommetID m_ID;
    NCPointNormale m_PN;
};

class NCFacetTri {
public:
    NCFacetTriSommet m_Sommets[3];
};
