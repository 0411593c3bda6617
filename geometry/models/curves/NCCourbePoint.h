#pragma once
// One point of a discretised curve: parameter, (u, v) on the support surface, point in
// space and a piece mark (1 first point of a piece, 2 last point, 0 any other).
#include "core/geometry/NCVecteur3D.h"

struct NCCourbePoint {
    int m_nEntete = 0;
    float t = 0.0f;
    NCVecteur3D uv;
    NCVecteur3D p;
    int m_nMarque = 0;
};
