#pragma once
// The triangles of one surface: those agreeing with the surface's orientation, and the
// few emitted reversed.
#include "core/containers/NCListeTabFixe.h"
#include "geometry/tessellation/NCFacetTri.h"

class NCFacetTriListes {
public:
    NCListeTabFixe<NCFacetTri> m_Triangles{100};
    NCListeTabFixe<NCFacetTri> m_TrianglesInverses{4};

    void Vide()
    {
        m_Triangles.Vide();
        m_TrianglesInverses.Vide();
    }
};
