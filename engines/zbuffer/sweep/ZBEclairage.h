#pragma once
// The shade of a surface normal as the kernel's shading gives it (ZBOmbre), with the light
// given in the frame of the normals, so that a sweep shades its faces without mapping every
// normal: the cosine to the light through the shading law, 255 times its size, truncated.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engines/zbuffer/kernel/ZBNoyau.h"

struct ZBEclairage {
    float L[3];
    float (*loi)(float);
    bool cubique; // the default law, inlined

    // The light's direction and the kernel's shading law.
    ZBEclairage(const float* lumiere, float (*loiOmbrage)(float))
        : L{lumiere[0], lumiere[1], lumiere[2]}, loi(loiOmbrage)
    {
        cubique = loi == ZBLoiOmbrageCubique;
    }
    // The law of a cosine, without the call when it is the default one or none.
    bool EnLigne() const { return cubique || !loi; }
    uint8_t Ombre(float nx, float ny, float nz) const { return OmbreCosinus(nx * L[0] + ny * L[1] + nz * L[2]); }
    // The shade of a unit normal whose cosine to the light is c.
    uint8_t OmbreCosinus(float c) const
    {
        if (c < -1.0f || c > 1.0f) return 0;
        const float s = cubique ? ZBLoiOmbrageCubique(c) : (loi ? loi(c) : c);
        return uint8_t(std::clamp(int(255.0f * std::fabs(s)), 0, 255));
    }
    uint8_t Ombre(const float* n) const { return Ombre(n[0], n[1], n[2]); }
};
