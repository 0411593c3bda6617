#pragma once
// A frame's sixteen values with the two operations the compensation's look-ahead points use,
// copied as plain values (NCRepere3D copies value by value). They compute as NCRepere3D's,
// to the bit.
#include <cstring>

#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"

struct NCReperePlat {
    float m[4][4] = {
        {1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};

    NCReperePlat() = default;
    NCReperePlat(const NCRepere3D& r) { std::memcpy(m, r.m, sizeof m); }

    NCVecteur3D GetAxeZ() const { return NCVecteur3D(m[2][0], m[2][1], m[2][2]); }
    NCVecteur3D TourneVecteur(const NCVecteur3D& v) const
    {
        return NCVecteur3D(v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0], v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1],
                           v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2]);
    }
};
