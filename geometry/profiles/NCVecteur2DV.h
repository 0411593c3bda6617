#pragma once
// A plane point with a validity flag: assigning a point sets it valid.
#include "core/files/NCValidite.h"
#include "core/geometry/NCVecteur2D.h"

class NCVecteur2DV : public NCVecteur2D, public NCValidite {
public:
    NCVecteur2DV() = default;
    NCVecteur2DV& operator=(const NCVecteur2D& v)
    {
        x = v.x;
        y = v.y;
        SetValide();
        return *this;
    }
};
