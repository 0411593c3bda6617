/*
 * Resets the stored bounds, on request or destruction; the surface pointer stays.
 */
#include "geometry/tessellation/NCTriangulationSurface.h"

NCTriangulationSurface::~NCTriangulationSurface() { Libere(); }

void NCTriangulationSurface::Libere()
{
    m_Min = NCVecteur3D();
    m_Max = NCVecteur3D();
}
