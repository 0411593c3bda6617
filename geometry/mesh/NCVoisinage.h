#pragma once
// Bounding sphere of a facet: the centre is the vector itself.
#include "core/geometry/NCVecteur3D.h"

class NCVoisinage : public NCVecteur3D {
public:
    float rayon = 0.0f;
    float rayon2 = 0.0f;

    NCVoisinage() = default;
    NCVoisinage(float cx, float cy, float cz, float r) : NCVecteur3D(cx, cy, cz), rayon(r), rayon2(r * r) {}
    NCVoisinage(const NCVoisinage&) = default;
    NCVoisinage& operator=(const NCVoisinage&) = default;
    ~NCVoisinage() override = default;
};
