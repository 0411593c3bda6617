#pragma once
// A point of a surface with its normal; a normal not given by the surface is taken from
// the facet when the facet is emitted.
#include "core/geometry/NCVecteur3D.h"

class NCPointNormale {
public:
    NCVecteur3D m_Point;
    unsigned char m_bNormaleValide = 1;
    NCVecteur3D m_Normale;

    NCPointNormale() = default;
    NCPointNormale(const NCPointNormale& autre) = default;
    NCPointNormale& operator=(const NCPointNormale& autre)
    {
        if (this == &autre) return *this;
        m_Point = autre.m_Point;
        m_bNormaleValide = autre.m_bNormaleValide;
        m_Normale = autre.m_Normale;
        return *this;
    }
};
