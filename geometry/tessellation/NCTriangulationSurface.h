#pragma once
// The triangulation state of one surface: bound to its surface when the trimming
// driver prepares the triangulations; the surface owns it.
#include "core/geometry/NCVecteur3D.h"

class NCSurface;

class NCTriangulationSurface {
public:
    explicit NCTriangulationSurface(NCSurface* surface) : m_pSurface(surface) {}
    NCTriangulationSurface(const NCTriangulationSurface&) = delete;
    NCTriangulationSurface& operator=(const NCTriangulationSurface&) = delete;
    ~NCTriangulationSurface();

    NCSurface* GetSurface() const { return m_pSurface; }
    // Back to the empty state.
    void Libere();

    NCSurface* m_pSurface;
    NCVecteur3D m_Min;
    NCVecteur3D m_Max;
};
