#pragma once
#include <cstdint>
// One point of a coloured 2-D profile: its position in the (radius, height) plane, the colour
// slot it is drawn with, whether a circle is drawn through it (it ends a profile element) and
// whether the normals are averaged at it. 20 bytes, as the profile files and builders expect.
struct NCVecteur2DCouleur {
    float x = 0.0f;
    float y = 0.0f;
    int32_t couleur = 0;
    int32_t cercle = 0;
    int32_t lisse = 0;
};
static_assert(sizeof(NCVecteur2DCouleur) == 20, "coloured profile point is 20 bytes");
